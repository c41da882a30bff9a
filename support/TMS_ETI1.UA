eti=ROOM_LABEL
end
