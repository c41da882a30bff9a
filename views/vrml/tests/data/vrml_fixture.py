# A small drawing for the world writer: a triangle and two quadrilaterals (one stored with
# its fourth corner on its third) in model space, a panel block referenced twice, and two
# photo cameras (TMS_PROS) looking north and south.

doc = ezdxf.new('R2000')
doc.layers.add('3DWALLS', color=1)
doc.layers.add('TRLV3DROOF$300', color=5)
doc.appids.add('TRLV5$_$PARAMETRI-')
doc.appids.add('TRLV5$_$PARASPEC-')
msp = doc.modelspace()
msp.add_3dface([(0,0,0),(100,0,0),(0,100,0)], dxfattribs={'layer':'3DWALLS'})
msp.add_3dface([(100,0,0),(100,100,0),(0,100,0),(0,100,0)], dxfattribs={'layer':'3DWALLS'})
msp.add_3dface([(0,0,0),(100,0,0),(100,0,100),(0,0,120)], dxfattribs={'layer':'TRLV3DROOF$300'})
blk = doc.blocks.new('PANEL')
blk.add_3dface([(0,0,0),(10,0,0),(10,0,10),(0,0,10)], dxfattribs={'layer':'3DWALLS'})
msp.add_blockref('PANEL', (200,0,0))
msp.add_blockref('PANEL', (300,0,0), dxfattribs={'rotation':90})
def camera(at, rot):
    r = msp.add_blockref('PANEL', at, dxfattribs={'rotation':rot, 'layer':'0'})
    r.set_xdata('TRLV5$_$PARAMETRI-', [(1000,'TMS_PROS'),(1000,'SET'),(1070,0),(1070,0),(1010,(0,0,0)),(1070,0),(1010,(0,0,0)),(1010,(0,0,0)),(1070,35),(1040,150.0),(1070,40),(1040,60.0),(1070,41),(1040,10.0)])
camera((500,500,0), 0)
camera((600,500,0), 180)
FIXED = [(1070,0),(1010,(0,0,0)),(1070,0),(1010,(0,0,0)),(1010,(0,0,0))]
def light(at, rot, kind, pairs):
    r = msp.add_blockref('PANEL', at, dxfattribs={'rotation':rot})
    data = [(1000,'LIGHT_CEILING'),(1000,'SET'),(1070,49)] + FIXED
    for number, value in pairs:
        data += [(1070,number),(1040,value)]
    r.set_xdata('TRLV5$_$PARAMETRI-', data)
    r.set_xdata('TRLV5$_$PARASPEC-', [(1070,34),(1040,kind)])
# A point light raised twice, a spot light looking down at 45 degrees, a parallel light
# too bright for VRML and without colour, tilt or distance.
light((50,50,0), 0, 1, [(45,200.0),(45,50.0),(59,1.0),(60,255.0),(61,128.0),(62,0.0)])
light((100,200,0), 90, 2, [(45,250.0),(46,30.0),(47,120.0),(48,0.0),(49,-45.0),(51,200.0),(59,2.0),(60,255.0),(61,255.0),(62,255.0)])
light((300,300,0), 180, 3, [(45,500.0),(59,5.0)])
doc.saveas(sys.argv[1])
