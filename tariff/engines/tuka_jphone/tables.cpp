namespace tarivo {}
