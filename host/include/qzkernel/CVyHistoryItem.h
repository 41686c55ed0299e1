// An item of a history stack: an empty host class.
#pragma once

class CVyHistoryItem {
};
