"""Drawing modules for the game's SVG sprites (see make_sprites.py)."""
