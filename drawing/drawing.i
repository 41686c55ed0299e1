/* drawing: see the topic files included here. */
