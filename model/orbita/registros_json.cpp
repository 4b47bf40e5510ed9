/*
 * Yields an empty list of records whatever text it is given.
 */
#include "model/orbita/registros_omm.h"

std::vector<RegistroOmm> registrosJson(std::string_view)
{
    return {};
}
