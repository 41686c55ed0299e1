/* values: see the topic files included here. */
