"""Where the aquarium's files go."""

IMAGES = "Images/Vivarel"
SOUNDS = "Sound/Vivarel"
