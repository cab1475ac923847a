#pragma once

// An empty holder of the older board design.
class ReadPokerData {};
