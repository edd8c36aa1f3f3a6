* Test lexicon in the tabbed layout

;FORMAT	id	word	definition
  ;a comment after two spaces
1	ARBOL$	tree
3	 CASA$ 	house
4	CASERO	homely
5	COSA$	thing
6	LUZ	light
7	MES$	month
8	PERRO$	dog
9	ZORRO$	fox
