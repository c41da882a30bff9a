# A small drawing for the world writer: a triangle and two quadrilaterals (one stored with
# its fourth corner on its third) in model space, a panel block referenced twice, and two
# photo cameras (TMS_PROS) looking north and south.

doc = ezdxf.new('R2000')
doc.layers.add('3DWALLS', color=1)
doc.layers.add('TRLV3DROOF$300', color=5)
doc.appids.add('TRLV5$_$PARAMETRI-')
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
doc.saveas(sys.argv[1])
