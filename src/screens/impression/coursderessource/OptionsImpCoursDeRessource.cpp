/*
 * Reads and writes the three shared settings that last from one print to the next; derived options
 * call these methods before handling their own keys.
 */
#include "screens/impression/coursderessource/OptionsImpCoursDeRessource.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

namespace {

const QString CleRegroupement = QStringLiteral("AvecRegroupementCoursComposante");
const QString CleDate = QStringLiteral("AvecDate");
const QString CleNumeroSemaine = QStringLiteral("AvecNumeroSemaine");

} // namespace

void TOptionsImpCoursDeRessource::LireProps(const TProprietes& AProprietes)
{
    // Cleared first because an absent key leaves its field alone: an object read a second time
    // would otherwise keep the answers of the first reading.
    BPourRegroupementCoursComposante = false;
    AvecDate = false;
    AvecNumeroSemaine = false;
    LireOptionImp(AProprietes, CleRegroupement, BPourRegroupementCoursComposante);
    LireOptionImp(AProprietes, CleDate, AvecDate);
    LireOptionImp(AProprietes, CleNumeroSemaine, AvecNumeroSemaine);
}

void TOptionsImpCoursDeRessource::EcrireProps(TProprietes& AProprietes) const
{
    EcrireOptionImp(AProprietes, CleRegroupement, BPourRegroupementCoursComposante);
    EcrireOptionImp(AProprietes, CleDate, AvecDate);
    EcrireOptionImp(AProprietes, CleNumeroSemaine, AvecNumeroSemaine);
}

} // namespace orv
