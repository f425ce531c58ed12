#pragma once
// For tests: the list of a settings page of articles (calendars, course templates) read and
// driven through its rows' table: the list row of a rank, a selection made in the list and told
// to the page, a column's cell edited in an article's row (or in the creation row) and ended by
// Return, whether a column may be edited, the articles in the rows' order. TPage gives its rows'
// table as TableAffichage() (RangDuNumero, NumeroDuRang, NombreArticlesVisibles); Liste is its
// list, SurSelection what it does once its list's selection changed.
//
//   class PageCalendriers : public ::testing::Test,
//                           protected test::TListeArticlesEssai<TFicheCalendrier, &TFicheCalendrier::ListeCalendrier,
//                                                               &TFicheCalendrier::ListeCalendrierSurSelection>
//   Selectionner(*page, {Semestres});
//   Editer(*page, "Nom", 0); // the creation row

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace orv::test {

template <class TPage, TSXSkinListe* (TPage::*Liste)() const, void (TPage::*SurSelection)()>
class TListeArticlesEssai
{
public:
    // The list row of the article shown at that rank (1: the first, below the fixed rows).
    static int32_t LigneDuRang(TPage& APage, uint32_t ARang) { return int32_t(ARang) + (APage.*Liste)()->FixedRows() - 1; }

    // Only these articles selected in the list, then the page told.
    static void Selectionner(TPage& APage, std::initializer_list<uint32_t> AArticles)
    {
        TSXSkinListe* liste = (APage.*Liste)();
        liste->DeselectionnerLignes();
        for (uint32_t a : AArticles)
            liste->AjouterSelection(APage.TableAffichage().RangDuNumero(a));
        (APage.*SurSelection)();
    }

    // The edit of the cell of that column ended by Return: in the row of rank ARang when given,
    // else in the article's row, the creation row for article 0.
    static void Editer(TPage& APage, const char* AColonne, uint32_t AArticle, int32_t ARang = 0)
    {
        TOzMStringList* liste = (APage.*Liste)()->Liste();
        TInfoColonne* colonne = liste->Colonne(liste->NumeroColonneParNom(QString::fromLatin1(AColonne)));
        ASSERT_NE(colonne, nullptr);
        const int32_t ligne = AArticle == 0 && ARang == 0 ? liste->FixedRows() - 1
                              : ARang != 0                ? LigneDuRang(APage, uint32_t(ARang))
                                           : LigneDuRang(APage, APage.TableAffichage().RangDuNumero(AArticle));
        TypeToucheDeValidation touche = TypeToucheDeValidation::tvRetour;
        bool continuer = false;
        colonne->AppliquerProcedureEdition(0, ligne, touche, continuer);
    }

    static bool ColonneEditable(TPage& APage, const char* AColonne)
    {
        TOzMStringList* liste = (APage.*Liste)()->Liste();
        TInfoColonne* colonne = liste->Colonne(liste->NumeroColonneParNom(QString::fromLatin1(AColonne)));
        return colonne && colonne->Editable;
    }

    // The articles shown, in the rows' order.
    static std::vector<uint32_t> Lignes(TPage& APage)
    {
        std::vector<uint32_t> numeros;
        for (uint32_t r = 1; r <= APage.TableAffichage().NombreArticlesVisibles(); ++r)
            numeros.push_back(APage.TableAffichage().NumeroDuRang(r));
        return numeros;
    }
};

} // namespace orv::test
