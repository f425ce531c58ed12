// The edition's generator of correspondences.

#include "selftest/basexml/GenerateurAbsOV.h"

#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/ConteneurCoursOV.h"
#include "selftest/basexml/CorrespondanceBaseXMLOV.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "selftest/basexml/InfoBaseOVXML.h"

#include "app/fichiers/GestionnaireFichier.h"
#include "business/services/ServiceCours.h"
#include "data/acces/ServicesOV.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"

#include <utility>

namespace orv {

// The environment's callbacks may be left empty: each one this class calls itself is tested first
// and has a fallback. The type stays "Inconnu" only until the selection is first read.
TGenerateurAbsOV::TGenerateurAbsOV(TEnvironnementGenerateurAbsOV AEnvironnement)
    : TGenerateurCorrespondance(0)
    , FEnvironnement(std::move(AEnvironnement))
    , FType(QStringLiteral("Inconnu"))
{
}

// Takes type and resources from a single call, so the two fields always describe the same
// selection. Without a callback they become those of a default selection.
void TGenerateurAbsOV::MettreAJourSelection() const
{
    const TSelectionBaseXML s = FEnvironnement.Selection ? FEnvironnement.Selection() : TSelectionBaseXML{};
    FType = s.Type;
    FRes = s.Res;
}

// Reads the selection afresh at each call, as Res does; a selection changed between the two calls
// gives a type and resources that do not belong together.
QString TGenerateurAbsOV::GType() const
{
    MettreAJourSelection();
    return FType;
}

EnsembleCardinal TGenerateurAbsOV::Res() const
{
    MettreAJourSelection();
    return FRes;
}

// The one place where a correspondence is built, so each carries the environment's after-write
// callback whichever mask it gets. The caller owns the result.
std::unique_ptr<TCorrespondanceBaseXML> TGenerateurAbsOV::Masquee(uint16_t AMasque) const
{
    return std::make_unique<TCorrespondanceBaseXMLOV>(AMasque, FEnvironnement.ApresEcriture);
}

// Answers null when there is no chooser or when it returns no mask, so callers must test the
// result. A chosen mask of 0 still counts as a choice, since the optional is tested and not its
// value.
std::unique_ptr<TCorrespondanceBaseXML> TGenerateurAbsOV::GenererParGui(const QString& ATitle)
{
    if (!FEnvironnement.ChoisirMasque)
        return nullptr;
    const std::optional<uint16_t> masque = FEnvironnement.ChoisirMasque(ATitle);
    return masque ? Masquee(*masque) : nullptr;
}

std::unique_ptr<TCorrespondanceBaseXML> TGenerateurAbsOV::GenererLectureNormale()
{
    return Masquee(MasqueLectureNormale);
}

std::unique_ptr<TCorrespondanceBaseXML> TGenerateurAbsOV::GenererEcritureNormale()
{
    return Masquee(MasqueEcritureNormale);
}

std::unique_ptr<TCorrespondanceBaseXML> TGenerateurAbsOV::GenererXMLAnonyme()
{
    return Masquee(MasqueXMLAnonyme);
}

std::unique_ptr<TInfoBaseXML> TGenerateurAbsOV::GenererInfoBase()
{
    return std::make_unique<TInfoBaseOVXML>();
}

// A callback given by the environment replaces the interface's file manager entirely, and its
// answer is passed on as it stands; OuvrirBase follows the same rule.
bool TGenerateurAbsOV::FermerBase()
{
    if (FEnvironnement.FermerBase)
        return FEnvironnement.FermerBase();
    return TGestionnaireFichier::FermerBaseDansInterface(false);
}

bool TGenerateurAbsOV::OuvrirBase(const QString& AFichier)
{
    if (FEnvironnement.OuvrirBase)
        return FEnvironnement.OuvrirBase(AFichier);
    return TGestionnaireFichier::OuvrirBaseDansInterface(AFichier);
}

// Only courses can be listed: another type gives an empty set without looking for a base.
EnsembleCardinal TGenerateurAbsOV::ListeRessources(const QString& AType)
{
    EnsembleCardinal r;
    if (AType != GenresBaseXML::Cours())
        return r;
    try {
        TBaseXiOV& base = BaseOVDeRang(FIBase);
        // Keeps only the record numbers that the course container accepts for this same base rank.
        for (uint32_t n : base.XiCours()->NumerosArticles())
            if (TConteneurCoursOV::EstRessourceCorrecte(FIBase, n, 0))
                r.AjouterValeurs({n});
    } catch (const EInvalidOperation&) {
        // No base open at that rank: nothing to list.
    }
    return r;
}

QString TGenerateurAbsOV::GetExt()
{
    return QStringLiteral(".orv");
}

QString TGenerateurAbsOV::GetNoeudRacine()
{
    return QStringLiteral("InfoOV");
}

// Repeats the extension that GetExt answers; the two must change together.
QString TGenerateurAbsOV::GetFiltre()
{
    return QStringLiteral("Fichier OV(*.orv)|*.orv");
}

// Another type or an empty list leaves before the base is looked up, so none need be open then.
// Otherwise the lookup's exception reaches the caller, unlike in ListeRessources. True is returned
// either way and does not tell whether courses were regrouped.
bool TGenerateurAbsOV::TestDebug1(const QString& LType, const EnsembleCardinal& LListe)
{
    if (LType != GenresBaseXML::Cours() || LListe.EstVide())
        return true;
    uint32_t pere = 0;
    DonnerServiceCours(BaseOVDeRang(FIBase).ListeProxies())
        ->RegrouperCoursSimpleDansCoursPere(LListe.CopierVersTableau(), false, true, false, pere);
    return true;
}

} // namespace orv
