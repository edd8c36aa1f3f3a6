* Test lexicon for the display-free modes, sorted, one word a line, CR LF ends.
CARD
CARDS
ESPAÑA
KUBRINO
QUID
RAID
RID
ZEBRA
