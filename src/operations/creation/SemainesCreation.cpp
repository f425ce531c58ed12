#include "operations/creation/SemainesCreation.h"

#include "business/rubriques/Rubrique.h"
#include "operations/creation/RessourcesCreation.h"
#include "operations/fiche/FicheCours.h"

namespace orv {

namespace {

TypeDomaine UnionSemainesCreation(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.Masquee() | B.Masquee()));
}

TypeDomaine SaufSemainesCreation(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

bool EstPartieOuClasse(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD
           || AGenre == TypeGenreRessource::Option;
}

} // namespace

void TReportSemainesCreation::ModifierDomainePotentiel(bool AAjout, const TypeDomaine& ASemaines)
{
    if (ASemaines.EstVide())
        return;
    FAjout = AAjout;
    FSemaines = ASemaines;
    FTraitees.clear();
    FFiche.DomainePotentielFiche = AAjout ? UnionSemainesCreation(FFiche.DomainePotentielFiche, ASemaines)
                                          : SaufSemainesCreation(FFiche.DomainePotentielFiche, ASemaines);
    if (FFiche.MobiliteFiche == TypeMobiliteCours::Determine) {
        FFiche.DomaineFiche = FFiche.DomainePotentielFiche;
        FFiche.NombreDeSessionsFiche = static_cast<int32_t>(FFiche.DomainePotentielFiche.NombreSemaines());
    }
    FFiche.DomaineDeTraitement = FFiche.DomainePotentielFiche;
    for (TRubrique* r : FFiche.Rubriques())
        if (r->GenreRubrique() != TypeGenreRubrique::RubMatiere && r->NumeroRessource() != 0)
            ReporterSemainesSurRessource(r->NumeroRessource());
}

void TReportSemainesCreation::ModifierDomaineRubriqueSelection(TRubrique* ARubrique, bool AAjout,
                                                               const TypeDomaine& ASemaines)
{
    if (ASemaines.EstVide() || ARubrique == nullptr)
        return;
    FAjout = AAjout;
    FSemaines = ASemaines;
    FTraitees.clear();
    if (ARubrique->GenreRubrique() != TypeGenreRubrique::RubMatiere && ARubrique->NumeroRessource() != 0)
        ReporterSemainesSurRessource(ARubrique->NumeroRessource());
}

void TReportSemainesCreation::ReporterSemainesSurRessource(uint32_t ARessource)
{
    if (ARessource == 0 || !FRessources.Existe(ARessource))
        return;
    const auto rubriqueDe = [this](uint32_t ARes) {
        return FFiche.ChercherTRubrique(ARes, GenreRessourceVersGenreRubrique(FRessources.Genre(ARes)));
    };
    ReporterSemainesSurRubrique(rubriqueDe(ARessource));
    const TypeGenreRessource genre = FRessources.Genre(ARessource);
    if (genre == TypeGenreRessource::Groupe) {
        for (uint32_t liee : FRessources.RessourcesLiees(ARessource))
            if (liee != ARessource && FRessources.Existe(liee))
                ReporterSemainesSurRubrique(rubriqueDe(liee));
    } else if (EstPartieOuClasse(genre) && !FAjout) {
        for (uint32_t groupe : FRessources.GroupesDe(ARessource))
            ReporterSemainesSurRubrique(rubriqueDe(groupe));
    }
}

void TReportSemainesCreation::ReporterSemainesSurRubrique(TRubrique* ARubrique)
{
    if (ARubrique == nullptr || ARubrique->GenreRubrique() == TypeGenreRubrique::RubMatiere)
        return;
    const uint32_t ressource = ARubrique->NumeroRessource();
    if (ressource == 0 || !FRessources.Existe(ressource) || FTraitees.contains(ARubrique))
        return;
    TypeDomaine w = FSemaines;
    if (FRessources.EstGroupeDeSalles(ressource)) {
        TRubriqueDynArray rubriques = FFiche.RubriquesDeLaRessourceNumero(ressource);
        for (TRubrique* r : rubriques)
            FTraitees.insert(r);
        if (FAjout) {
            for (TRubrique* r : rubriques) {
                if (w.EstVide())
                    break;
                const TypeDomaine avant = r->DomaineRubrique();
                r->SetDomaineRubrique(UnionSemainesCreation(avant, w));
                w = w & avant;
            }
        } else {
            for (auto it = rubriques.rbegin(); it != rubriques.rend() && !w.EstVide(); ++it) {
                const TypeDomaine avant = (*it)->DomaineRubrique();
                (*it)->SetDomaineRubrique(SaufSemainesCreation(avant, w));
                w = SaufSemainesCreation(w, avant);
            }
        }
        return;
    }
    FTraitees.insert(ARubrique);
    if (!FAjout) {
        ARubrique->SetDomaineRubrique(SaufSemainesCreation(ARubrique->DomaineRubrique(), w));
        return;
    }
    if (FRessources.Genre(ressource) != TypeGenreRessource::Groupe) {
        // The weeks the resource, or one related to it, already holds on the sheet stay out.
        // SemainesAPrendre only reads the rubrics.
        TFicheEditee editee{const_cast<TListeRubriques&>(FFiche.ListeRubriques()), FFiche.DomaineDeTraitement,
                            ModeFicheCreation, FFiche.DomainePotentielFiche};
        w = SemainesAPrendre(editee, FRessources, ressource, w);
    }
    w = w & FFiche.DomainePotentielFiche;
    if (!w.EstVide())
        ARubrique->SetDomaineRubrique(UnionSemainesCreation(ARubrique->DomaineRubrique(), w));
}

} // namespace orv
