"""The mutation check: faults put one at a time into the product's C++ sources (see tools/mutate)."""
