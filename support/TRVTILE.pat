;; The roof tile pattern of the roof slabs: tiles 30 wide in courses 20 high, each course's
;; joints halfway between those of the course below (format as in acadiso.pat).
*TRVTILE, Roof tiles in staggered courses
0, 0,0, 0,20
90, 0,0, 20,15, 20,-20
