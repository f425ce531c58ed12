#pragma once
// For tests and benches: the session of the unavailability grids as a spy. Rights all given,
// the connection may modify, no resource protected; each stored rectangle is recorded and
// answered with Reponse, or refused when Echouer is set; messages are recorded; translations
// answer their keys, so that a test reads which texts a message is made of.

#include "screens/planning/indispo/MondeGrilleIndispo.h"

#include <QStringList>

#include <set>
#include <vector>

namespace orv::test {

class TMondeGrilleIndispoEssai : public IMondeGrilleIndispo
{
public:
    struct TypeAppel
    {
        bool Cours = false;
        bool Enlever = false;
        TypeRectangleDispo Rectangle;
    };

    TMondeGrilleIndispoEssai()
    {
        DroitsDonnes.ModificationDeProf = DroitsDonnes.ModificationDeDiplome = DroitsDonnes.ModificationDeSalle = true;
        DroitsDonnes.ModificationDeCours = true;
    }

    TypeDroitsFonctionnels Droits() const override { return DroitsDonnes; }
    bool ModificationAutorisee() const override { return Modification; }
    bool RessourceProtegee(uint32_t ANumero) const override { return Protegees.count(ANumero) != 0; }
    TypeEcritureDispo EcrireDispoRessources(const TypeRectangleDispo& ARectangle, bool AEnlever) override
    {
        return Ecrire(false, ARectangle, AEnlever);
    }
    TypeEcritureDispo EcrireDispoCours(const TypeRectangleDispo& ARectangle, bool AEnlever) override
    {
        return Ecrire(true, ARectangle, AEnlever);
    }
    void Informer(const QString& AMessage) override { Messages << AMessage; }
    QString Traduire(QStringView ACle) const override { return ACle.toString(); }
    void ActualiserListeCourante() override { ++ListesActualisees; }

    TypeDroitsFonctionnels DroitsDonnes;
    bool Modification = true;
    std::set<uint32_t> Protegees;
    TypeReponseMultipleModificationDispo Reponse;
    bool Echouer = false;
    std::vector<TypeAppel> Appels;
    QStringList Messages;
    int ListesActualisees = 0;

private:
    TypeEcritureDispo Ecrire(bool ACours, const TypeRectangleDispo& ARectangle, bool AEnlever)
    {
        Appels.push_back({ACours, AEnlever, ARectangle});
        TypeEcritureDispo e;
        if (Echouer) {
            e.Echec = true;
            e.MessageEchec = QStringLiteral("Service indisponible");
        } else
            e.Reponse = Reponse;
        return e;
    }
};

} // namespace orv::test
