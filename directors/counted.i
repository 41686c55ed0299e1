/* Counted directors: one %include per class. */
