/* Plain directors: one %include per class. */
