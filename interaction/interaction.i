/* interaction: one %include per topic file. */
