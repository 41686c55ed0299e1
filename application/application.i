/* application: one %include per topic file. */
