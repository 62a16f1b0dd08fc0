"""Lists that go together item by item, such as the businesses and their rows in a catalogue."""


class UnequalLists(ValueError):
    """Lists that must be as long as each other are not. The message names each with its length."""


def paired(*named):
    """zip() over (name, list) pairs, which refuses lists of unequal length rather than drop what the longer hold."""
    if len({len(items) for _, items in named}) > 1:
        listed = [f"{name} ({len(items)})" for name, items in named]
        raise UnequalLists(f"{', '.join(listed[:-1])} and {listed[-1]} must be as long as each other")
    return zip(*(items for _, items in named))
