"""Things that many icons show. A motif is `draw(canvas, ...)` about the origin and reaches some 100 each way."""
