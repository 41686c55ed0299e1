/* directors: see the topic files included here. */
