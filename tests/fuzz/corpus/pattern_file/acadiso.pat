;; Hatch patterns of the Tralvo host, metric (millimetres).
;;
;; A pattern is a header line "*NAME, description" followed by one line per family of
;; parallel lines:
;;   angle, x-origin, y-origin, delta-x, delta-y [, dash, dash, ...]
;; The family's lines run at the angle (degrees) through the origin and its copies; each copy
;; is shifted by delta-x along the line and delta-y across it. Dashes as in linetypes:
;; positive draws, negative leaves a gap, 0 is a dot. No dashes: continuous lines.
;; The pattern's scale multiplies every length; its angle turns every family.
;;
*SOLID, Solid fill
45, 0,0, 0,3.2
*LINE, Parallel horizontal lines
0, 0,0, 0,3.2
*ANSI31, ANSI iron, brick, stone masonry
45, 0,0, 0,3.175
*ANSI37, ANSI lead, zinc, magnesium, sound/heat/electric insulation
45, 0,0, 0,3.175
135, 0,0, 0,3.175
*ANGLE, Angle steel
0, 0,0, 0,7.0, 5.0,-2.0
90, 0,0, 0,7.0, 5.0,-2.0
*NET, Horizontal / vertical grid
0, 0,0, 0,3.2
90, 0,0, 0,3.2
*NET3, Network pattern 0-60-120
0, 0,0, 0,3.2
60, 0,0, 0,3.2
120, 0,0, 0,3.2
*DOTS, A series of dots
0, 0,0, 0.8,1.6, 0,-1.6
*BRICK, Brick or masonry-type surface
0, 0,0, 0,6.4
90, 0,0, 0,12.8, 6.4,-6.4
90, 6.4,0, 0,12.8, -6.4,6.4
*GRAVEL, Gravel pattern
0, 0,0, 12.7,11.2, 1.6,-11.1
68, 2.5,1.2, 11.9,7.6, 1.4,-12.3
158, 5.1,3.4, 9.4,8.8, 1.9,-10.6
112, 7.9,0.8, 10.2,9.7, 1.2,-13.0
22, 9.8,6.1, 13.3,6.9, 1.7,-9.8
*AR-HBONE, Brick herringbone at 45 degrees (240 x 80 bricks)
45, 0,0, 80,80, 240,-80
135, 56.5685,56.5685, 80,-80, 240,-80
