/*
 * Keeps the page break and ruler colours of the course-start print. The colours start from
 * defaults given at construction and stay there until LireProps finds a saved value or
 * RetablirCouleurs puts them back.
 */
#include "screens/impression/coursderessource/OptionsDebutCours.h"

#include "controls/skin/JeuxCouleurs.h"
#include "printing/options/ProprietesOptions.h"

namespace orv {

namespace {

const QString CleUneRessourceParPage = QStringLiteral("UneRessourceParPage");
const QString CleCouleurPresence = QStringLiteral("CouleurPresence");
const QString CleCouleurFond = QStringLiteral("CouleurFond");
const QString CleCouleurAlternee = QStringLiteral("CouleurAlternee");

// Goes through an integer, the form in which EcrireProps saves colours. It starts from the current
// colour, so an absent key changes nothing.
void LireCouleur(const TProprietes& AProps, const QString& ACle, TColor& ACouleur)
{
    int32_t valeur = int32_t(ACouleur);
    LireOptionImp(AProps, ACle, valeur);
    ACouleur = TColor(valeur);
}

} // namespace

TCouleursDebutCours CouleursDebutCoursParDefaut(const TJeuxCouleurs& ACouleurs)
{
    TCouleursDebutCours c;
    // Only this colour follows the skin; the two band colours keep the structure's own values.
    c.Presence = TColor(ACouleurs.CouleurFoncee);
    return c;
}

TOptionsDebutCours::TOptionsDebutCours(TCouleursDebutCours ADefauts) : FDefauts(ADefauts)
{
    // Without this call the three colours would stay at 0, which is black.
    RetablirCouleurs();
}

void TOptionsDebutCours::RetablirCouleurs()
{
    FCouleurPresence = FDefauts.Presence;
    FCouleurFond = FDefauts.Fond;
    FCouleurAlternee = FDefauts.Alternee;
}

// Nothing is reset first: on an object already used, absent keys keep the earlier values.
void TOptionsDebutCours::LireProps(const TProprietes& AProps)
{
    TOptionsImprimableListe::LireProps(AProps);
    LireOptionImp(AProps, CleUneRessourceParPage, FAvecSautDePage);
    LireCouleur(AProps, CleCouleurPresence, FCouleurPresence);
    LireCouleur(AProps, CleCouleurFond, FCouleurFond);
    LireCouleur(AProps, CleCouleurAlternee, FCouleurAlternee);
}

void TOptionsDebutCours::EcrireProps(TProprietes& AProps) const
{
    TOptionsImprimableListe::EcrireProps(AProps);
    EcrireOptionImp(AProps, CleUneRessourceParPage, FAvecSautDePage);
    EcrireOptionImp(AProps, CleCouleurPresence, int32_t(FCouleurPresence));
    EcrireOptionImp(AProps, CleCouleurFond, int32_t(FCouleurFond));
    EcrireOptionImp(AProps, CleCouleurAlternee, int32_t(FCouleurAlternee));
}

} // namespace orv
