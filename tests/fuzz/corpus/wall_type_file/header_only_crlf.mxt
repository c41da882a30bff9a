A
a
red
0
2DWALLS
