import Ozira

// The dark theme: a sheet's own colours.
StyleSheet {}
