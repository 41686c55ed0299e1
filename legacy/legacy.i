/* legacy: one %include per topic file. */
