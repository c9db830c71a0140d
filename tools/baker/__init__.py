"""The content baker. Sources import `baker.api` to declare files and `baker.draw` to draw."""
