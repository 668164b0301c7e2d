#pragma once

// Number of operator new calls in this process so far.
long AllocationCount();
