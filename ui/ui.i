/* ui: one %include per topic file. */
