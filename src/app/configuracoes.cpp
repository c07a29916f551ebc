// Placeholder: options persistence and window placement are being written.
#include "app/configuracoes.h"
