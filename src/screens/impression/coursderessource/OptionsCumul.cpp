/*
 * Reads and writes the options of the cumulated list that are kept between prints. Both directions
 * run the shared options first, then the sort order, then one table of booleans, so a key is read
 * and written under the same name. Reading starts each of these fields from its default.
 */
#include "screens/impression/coursderessource/OptionsCumul.h"

#include "printing/options/ProprietesOptions.h"

namespace orv {

namespace {

struct TCleBooleen
{
    const char16_t* Cle;
    bool TOptionsCumul::* Champ;
    bool Defaut;
};

// Each row ties a saved key to its field and default; a new saved boolean needs only a row here.
// Renaming a key drops the value users had saved.
constexpr TCleBooleen KCles[] = {
    {u"AvecUneRessourceParPage", &TOptionsCumul::BUneRessourceParPage, true},
    {u"AvecColSalle", &TOptionsCumul::BColSalle, true},
    {u"AvecColEtat", &TOptionsCumul::BColEtat, true},
    {u"AvecColPonderation", &TOptionsCumul::BColPonderation, false},
    {u"AvecColTotalOcc", &TOptionsCumul::BColTotalOcc, false},
    {u"AvecColApport", &TOptionsCumul::BColApport, false},
    {u"AvecColCursus", &TOptionsCumul::BColCursus, false},
    {u"AvecCumulDetailComposante", &TOptionsCumul::BCumulDetailComposante, false},
};

const QString CleTri = QStringLiteral("TriListe");

} // namespace

void TOptionsCumul::LireProps(const TProprietes& AProprietes)
{
    TOptionsImpCoursDeRessource::LireProps(AProprietes);
    // Without the key the order becomes OrdreChronologique, whatever the field held before.
    TriListe = TypeGenreAffichageCoursDeRessource::OrdreChronologique;
    LireOrdinalImp(AProprietes, CleTri, TriListe, TypeGenreAffichageCoursDeRessource::CumulRessource);
    for (const TCleBooleen& c : KCles) {
        this->*c.Champ = c.Defaut;
        LireOptionImp(AProprietes, QString::fromUtf16(c.Cle), this->*c.Champ);
    }
}

void TOptionsCumul::EcrireProps(TProprietes& AProprietes) const
{
    TOptionsImpCoursDeRessource::EcrireProps(AProprietes);
    EcrireOrdinalImp(AProprietes, CleTri, TriListe);
    for (const TCleBooleen& c : KCles)
        EcrireOptionImp(AProprietes, QString::fromUtf16(c.Cle), this->*c.Champ);
}

} // namespace orv
