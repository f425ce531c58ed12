#pragma once
// For the tests of the course list's display table: the small test base with every course
// extracted, the user's settings, the family "Options" of course rubrics, the translations the
// list reads, and helpers to read the lines back.
//
//   test::TListeCoursEssai f;
//   TAffichageListeCours& l = f.Liste();
//   l.Initialiser(0, 1, false, false);
//   f.Lignes();       // the courses of the shown lines, headings as 0
//
// Threads: one thread, the test's.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "platform/rtl/Possede.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/lignes/ContexteAffichageListeCours.h"
#include "screens/listes/fiche/testing/FamillesEssai.h"
#include "screens/testing/NumerosVisiblesEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "values/testing/TexteQtEssai.h"

#include <functional>
#include <memory>

namespace orv::test {

class TListeCoursEssai
{
public:
    TListeCoursEssai()
    {
        // The texts read as their keys, but for the one the hints format.
        Traduit = Traductions.Charger(
            {{QStringLiteral("SupConstSans_rubrique2"), QStringLiteral("(sans rubrique)")},
             {QStringLiteral("SupConstUtilisateurOuProfilPasUtilisateurReseau"), QStringLiteral("%s a disparu")},
             {QStringLiteral("SupConstVariable"), QStringLiteral("SupConstVariable")},
             {QStringLiteral("SupConstFixe"), QStringLiteral("SupConstFixe")}});
        for (uint32_t c : TousLesCours())
            Modifier(c, [](TypeCours& C) { C.EstExtrait = true; });
        Contexte = FairePossede<TContexteAffichageListeCours>(*B.Base, Parametres, &Deployees);
        Contexte->CopieUtilisateurExiste = [this](uint32_t ACopie) { return !Disparus.contains(ACopie); };
        Contexte->CopieGroupeExiste = [this](uint32_t ACopie) { return !Disparus.contains(ACopie); };
        Contexte->CoursProtege = [](uint32_t) { return false; };
    }

    std::vector<uint32_t> TousLesCours() const
    {
        return {B.MathsA,  B.FrancaisB, B.TPLabo,   B.LatinCours, B.AllemandCours, B.LanguesCours,
                B.EPSPere, B.EPSFils1,  B.EPSFils2, B.Mobile,     B.Impose,        B.NonPlace};
    }

    // The display table (made on first use, with these sort columns and every column visible).
    TAffichageListeCours& Liste(TypeColonneCours AColTri1 = TypeColonneCours::ColCoursJourHeure,
                                TypeColonneCours AColTri2 = TypeColonneCours::ColCoursProf)
    {
        if (!FListe) {
            TEnsembleColonnesLignes visibles;
            for (int32_t c = 0; c < TColonnesCours::Nombre; ++c)
                visibles.Inclure(c);
            FListe = FairePossede<TAffichageListeCours>(*Contexte, AColTri1, AColTri2, visibles);
        }
        return *FListe;
    }

    void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChangement)
    {
        TypeCours c = B.Base->XiCours()->Get(ACours);
        AChangement(c);
        (void)B.Base->XiCours()->ModifierArticle(ACours, c);
    }

    // The family of course rubrics and its sub-families; the ident to hand Initialiser.
    uint32_t Famille(const QString& ANom)
    {
        NumeroFamille = CreerFamilleEssai(*B.Base, TypeGenreFamilles::GF_Cours, ANom);
        IdentFamille = B.Base->XiFamille()->Get(NumeroFamille).Ident;
        return IdentFamille;
    }
    uint32_t SousFamille(const QString& ANom) { return CreerSousFamilleEssai(*B.Base, NumeroFamille, ANom); }
    uint32_t Classer(uint32_t ACours, uint32_t ASousFamille)
    {
        return ClasserEssai(*B.Base, TypeGenreFamilles::GF_Cours, ACours, ASousFamille, NumeroFamille);
    }

    // The courses of the shown lines in order (a heading reads 0).
    std::vector<uint32_t> Lignes()
    {
        return NumerosVisiblesEssai(Liste());
    }
    // The headings' names and the courses, in line order ("[name]" for a heading).
    QStringList LignesAvecEntetes()
    {
        QStringList r;
        TAffichageListeCours& l = Liste();
        for (uint32_t rang = 1; rang <= l.NombreArticlesVisibles(); ++rang) {
            TypeAffichageListeCours ligne;
            (void)l.GetElementDeRang(rang, false, ligne);
            r << (ligne.Numero == 0 ? QStringLiteral("[%1]").arg(ligne.Rubriques) : QString::number(ligne.Numero));
        }
        return r;
    }
    // The rank of the course's line under the rubric (0: none shown).
    uint32_t RangSous(uint32_t ARubrique, uint32_t ACours)
    {
        const TArticle<TypeAffichageListeCours>* a =
            Liste().GetArticleDeNiveauNumeroRubriqueEtCours(NiveauLigneDeRubrique, ARubrique, ACours);
        return a ? Liste().IndexTri->RangArticle(a) : 0;
    }

    TBaseEssaiRelations B;
    TTraductionsEssai Traductions;
    bool Traduit = false;
    TParametresUtilisateurEssai Parametres;
    TEnsembleNumeros Deployees;
    QSet<uint32_t> Disparus;
    Possede<TContexteAffichageListeCours> Contexte;
    uint32_t NumeroFamille = 0;
    uint32_t IdentFamille = 0;

private:
    Possede<TAffichageListeCours> FListe;
};

} // namespace orv::test
