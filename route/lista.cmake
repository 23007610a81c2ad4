# header checks and route list
