/*
 * Feeds the programme print from the programmes display's world, asked for again at each call so
 * that a change of base needs no rebuilding. The overrides choose what to print: counts, teachers,
 * then the programmes of a teacher or of the selected lines. The functions of FSource, filled once
 * in the constructor, then supply the text of each programme. They all reach the base through
 * FProgrammes, and those of FSource answer empty or zero values between bases.
 */
#include "app/mondes/programmes/MondeImpressionProgrammeProgramme.h"

#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "app/mondes/programmes/MondeProgrammesProgramme.h"
#include "business/programmes/Programmes.h"
#include "data/basexi/ListeNetBases.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "domain/cursus/Programme.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "printing/aides/CleUnique.h"
#include "printing/communs/DecompteRessourcesImp.h"
#include "printing/communs/ListeImp.h"
#include "screens/programmes/EcrAffProgramme.h"
#include "screens/programmes/SupAffProgramme.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"

#include <utility>

namespace orv {

namespace {

// The programmes display on show, null when another display is.
TFicheAffichageProgramme* ProgrammesAffiches()
{
    // Each link may be missing, and the cast also gives null when the display on show is of
    // another kind.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<TFicheAffichageProgramme*>(composition->AffichageCourant()) : nullptr;
}

} // namespace

// The parent is built before FProgrammes, so the two functions given to it, which go through
// Base(), must not be called during its construction.
TMondeImpressionProgrammeProgramme::TMondeImpressionProgrammeProgramme(
    std::function<TMondeProgrammesProgramme*()> AProgrammes, IPtr<IDefinitionImpressionOV> ACatalogue)
    : TMondeImpressionRapportProgramme([this] { return Base(); }, [this] { return CatalogueColonnesUtilisateur(Base()); },
                                       std::move(ACatalogue)),
      FProgrammes([AProgrammes = std::move(AProgrammes)]() -> TMondeProgrammesProgramme* {
          // An empty AProgrammes is turned into a null answer here, since calling an empty
          // std::function throws; the other methods can then call FProgrammes without testing it.
          return AProgrammes ? AProgrammes() : nullptr;
      })
{
    // The functions stored in FSource capture this, so they are tied to this very object and its
    // address.
    FSource.Lignes = [this](uint32_t AProgramme) {
        TBaseXiOV* base = Base();
        return base ? LignesDuProgramme(*base, AProgramme,
                                        [base](uint32_t C) { return NomsDocumentsJointsDuContenu(*base, C); })
                    : std::vector<TLigneProgrammeImp>{};
    };
    // Answers 0 when there is no base or the programme is unknown, the same value as for no
    // teacher.
    FSource.Enseignant = [this](uint32_t AProgramme) -> uint32_t {
        TBaseXiOV* base = Base();
        TypeProgramme p;
        return base && base->XiProgramme()->TryGet(AProgramme, p) ? p.NoRessource : 0;
    };
    FSource.NomProgramme = [this](uint32_t AProgramme) {
        TBaseXiOV* base = Base();
        TypeProgramme p;
        return base && base->XiProgramme()->TryGet(AProgramme, p) ? p.Nom : QString();
    };
    // Builds the teacher's name, a dash, the programme's name, then the services if there are
    // some: "Mme Durand Anne", "Algebra" and "6A" give "Mme Durand Anne - Algebra 6A". With no
    // services the trailing space is not added either.
    FSource.Titre = [this](uint32_t AProgramme) {
        TMondeProgrammesProgramme* monde = FProgrammes();
        TBaseXiOV* base = Base();
        TypeProgramme p;
        if (!monde || !base || !base->XiProgramme()->TryGet(AProgramme, p))
            return QString();
        using P = TypeParametreAffichage;
        QString titre;
        if (const TRequetesVisuProfesseur* requetes = base->RequetesVisuProfesseur())
            titre = requetes->GetNomEnseignantSelonParametres(
                p.NoRessource, TypeParametresAffichage{P::PAI_Civilite, P::PAI_Nom, P::PAI_Prenom}, QStringLiteral(" "));
        titre += QStringLiteral(" - ") + p.Nom;
        // The display's own naming functions are used, so that subjects and publics read the same
        // on paper as on screen.
        const QString services = TexteServicesDuProgramme(*base, AProgramme, false, monde->Noms());
        if (!services.isEmpty())
            titre += u' ' + services;
        return titre;
    };
    FSource.CleEnseignant = [this](uint32_t AEnseignant) {
        TBaseXiOV* base = Base();
        return base ? TCleUnique::StrRessource(*base, AEnseignant, QStringLiteral(" ")) : QString();
    };
}

TBaseXiOV* TMondeImpressionProgrammeProgramme::Base() const
{
    TMondeProgrammesProgramme* monde = FProgrammes();
    return monde ? &monde->Base() : nullptr;
}

TypeDecompteDonneesImp TMondeImpressionProgrammeProgramme::Decompte()
{
    // The world is dereferenced untested: call this, and EnseignantsAImprimer, only while
    // Disponible() holds.
    TMondeProgrammesProgramme& m = *FProgrammes();
    TListesImpressionProgramme listes(m.Base(), m.Parametres(), &FServices.Tris());
    return TDecompteImp(m.Base(), listes).CompterRessources(TypeGenreListe::GL_Professeur);
}

std::vector<uint32_t> TMondeImpressionProgrammeProgramme::EnseignantsAImprimer(TypeChoixDonneesImp AChoix)
{
    TMondeProgrammesProgramme& m = *FProgrammes();
    // Built on the same settings and sorts as in Decompte, so that the teachers listed match those
    // counted; the list lives for this call only.
    TListesImpressionProgramme listes(m.Base(), m.Parametres(), &FServices.Tris());
    return TListeImp(listes).ConstruireListeDeProfesseur(AChoix, TypeTriPourListeImpression::trimpAffichage, false, false);
}

std::vector<uint32_t> TMondeImpressionProgrammeProgramme::ProgrammesDeLEnseignant(uint32_t AEnseignant)
{
    TBaseXiOV* base = Base();
    return base ? base->XiProgramme()->NumerosArticlesDeRessourceNumero(AEnseignant) : std::vector<uint32_t>{};
}

std::vector<uint32_t> TMondeImpressionProgrammeProgramme::ProgrammesDesLignesSelectionnees()
{
    std::vector<uint32_t> programmes;
    // Lines without a programme (0) are skipped and repeats are kept: selected pairs (12, 40),
    // (12, 41) and (0, 0) give 12, 12. With another display on show the result is empty.
    if (const TFicheAffichageProgramme* ecran = ProgrammesAffiches())
        for (const auto& [programme, contenu] : ecran->Selection())
            if (programme != 0)
                programmes.push_back(programme);
    return programmes;
}

const TSourceProgramme& TMondeImpressionProgrammeProgramme::Source()
{
    // Returned by reference to the member; its functions read the open base when called, not now.
    return FSource;
}

} // namespace orv
