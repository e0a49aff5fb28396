// What a character says.
SpokenMessage {}
