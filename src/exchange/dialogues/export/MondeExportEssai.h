#pragma once
// test::TMondeExportEssai: the export dialog's world for tests: a context handed in, the display's
// identifiers and list titles set by the test, a scripted file chooser (the answers queued, each
// call recorded) and recording message boxes (questions answered from a queue, No when empty).

#include "exchange/dialogues/export/MondeExport.h"

#include <deque>

namespace orv::test {

class TMondeExportEssai : public IMondeExport
{
public:
    TContexteTypesOV Contexte() const override { return ContexteTypes; }
    QString IdOnglet() const override { return Onglet; }
    QString IdAffichage() const override { return Affichage; }
    std::optional<QStringList> TitresListeEcran() const override { return Titres; }
    bool ChoisirFichierExport(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                              const QString&) override
    {
        Proposes << AChemin;
        Filtres << AFiltre + u'|' + AExtension;
        if (Fichiers.empty())
            return false;
        AChemin = Fichiers.front();
        Fichiers.pop_front();
        return true;
    }
    bool Confirmer(const QString& ATexte) override
    {
        Questions << ATexte;
        if (Reponses.empty())
            return false;
        const bool r = Reponses.front();
        Reponses.pop_front();
        return r;
    }
    void Informer(const QString& ATexte) override { Messages << ATexte; }
    void PreparerExport(TExport&, TOptionsFormatExportOV&) override { ++Preparations; }
    int Preparations = 0;

    TContexteTypesOV ContexteTypes;
    QString Onglet;
    QString Affichage;
    std::optional<QStringList> Titres;
    std::deque<QString> Fichiers;
    std::deque<bool> Reponses;
    QStringList Proposes;
    QStringList Filtres;
    QStringList Questions;
    QStringList Messages;
};

} // namespace orv::test
