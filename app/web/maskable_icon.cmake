# Writes OUT, the maskable variant of the 512 x 512 SVG icon SOURCE: its art shrunk
# into the safe middle four fifths on a square of the colour FILL (hex
# digits), which a phone may crop to any shape.
file(READ ${SOURCE} icon)
string(FIND "${icon}" "<svg" open)
string(SUBSTRING "${icon}" ${open} -1 icon)
string(FIND "${icon}" ">" art_start)
string(FIND "${icon}" "</svg>" art_end REVERSE)
if(open EQUAL -1 OR art_end EQUAL -1)
  message(FATAL_ERROR "${SOURCE} is not an SVG document")
endif()
math(EXPR art_start "${art_start} + 1")
math(EXPR art_length "${art_end} - ${art_start}")
string(SUBSTRING "${icon}" ${art_start} ${art_length} art)
file(WRITE ${OUT} "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"512\" height=\"512\" viewBox=\"0 0 512 512\">"
  "<rect width=\"512\" height=\"512\" fill=\"#${FILL}\"/>"
  "<g transform=\"translate(51.2 51.2) scale(0.8)\">${art}</g></svg>\n")
