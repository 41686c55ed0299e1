/* preferences: one %include per topic file. */
