"""The asset baker: assets/ in, a resource set out."""
