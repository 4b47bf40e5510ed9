/*
 * Gives back an empty list of records for whatever text arrives.
 */
#include "model/orbita/registros_omm.h"

std::vector<RegistroOmm> registrosXml(std::string_view)
{
    return {};
}
