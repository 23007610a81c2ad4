#pragma once
// The readers of plans made by other programs, one file each: the
// simulators' XML plan (LeerPlanXML), the FMS plan (LeerFMS, versions 3 and
// 1100), the open planners' plan (LeerLnmpln), a flight planning service's
// OFP (LeerOFP), the GPS units' plan (LeerFPL) and the old GPS plan this
// program writes (LeerPLN). They build the plan with the pieces of
// PlanAjeno; CargaPlan picks one by the file's contents.
#include "formats/PlanAjeno.h"

#include <string_view>

// The readers. Each takes the whole file and throws ErrorNavirox with a
// Spanish message when the text is not a plan of its format, when its route
// has more than kMaxPuntosAjeno points or when a point lies beyond 90
// degrees of latitude or 180 of longitude (AnadirPuntoAjeno).
PlanAjeno LeerPlanXMLAjeno(std::string_view texto);
PlanAjeno LeerFMSAjeno(std::string_view texto);
PlanAjeno LeerLnmplnAjeno(std::string_view texto);
PlanAjeno LeerOFPAjeno(std::string_view texto);
PlanAjeno LeerFPLAjeno(std::string_view texto);
PlanAjeno LeerPLNAjeno(std::string_view texto);
