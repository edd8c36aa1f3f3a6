* words of the fuzz board ------------------------------------------------------------------------------------------
ARCO
CASA
ESTA
NOTE
RATON
SETA
TONIS
