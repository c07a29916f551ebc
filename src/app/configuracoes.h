// Placeholder: options persistence and window placement are being written.
#pragma once
