pragma Singleton

// The colours in force; a document copies its style sheet's into here.
StyleSheet {}
