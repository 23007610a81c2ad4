# tests of the header checks and route list
