#!/usr/bin/env python3
"""Bakes content/ into the formats that the game reads."""
