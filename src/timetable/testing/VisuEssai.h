/*
 * Extends the resources helper with further tables and with functions that fill them one article
 * at a time. Construction builds the added tables over the inherited ones, then numbers idents and
 * declares references. The functions that create an article return what CreerCS answers, and that
 * number is passed on to the next call: a class resource's number goes to Partition, whose own
 * number goes to Partie.
 */
#pragma once
// Test helper: the resources table with the tables the display queries of resources, teachers,
// subjects and cursus read (room and class labels, partitions, resource relations, subjects,
// cursus and modules), idents numbered and references declared, and small makers of articles.

#include "domain/cursus/Cursus.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/matieres/Matiere.h"
#include "domain/ressources/Partition.h"
#include "domain/testing/RessourcesEssai.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"

#include <functional>

namespace orv::test {

class TTablesVisuEssai : public TTablesRessourcesEssai
{
public:
    TTablesVisuEssai()
    {
        // The list type is spelled out because the tables are of different classes, from which no
        // common pointer type would be deduced. Only tables added by this class are listed; one
        // added as a member must be added here too, or this loop leaves its idents and references
        // undone.
        for (TXiClientServeur_* t : std::initializer_list<TXiClientServeur_*>{
                 &LibellesSalles, &LibellesClasses, &Partitions, &Relations, &PartiesPartitions, &Matieres, &Cursus,
                 &Modules}) {
            NumeroterIdents(*t);
            t->InitialiserReferencement();
        }
    }

    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom, const QString& ACode = QString(),
                       const QString& APrenom = QString())
    {
        TypeRessource r;
        Ressources->InitialiserRessource(r, AGenre);
        r.Nom = ANom;
        r.Code = ACode;
        r.Prenom = APrenom;
        // Set explicitly, so a resource made here has site 0; Salle gives the room its site
        // afterwards.
        r.NumeroSite = 0;
        return Ressources->CreerCS(r);
    }
    void Modifier(uint32_t ANumero, const std::function<void(TypeRessource&)>& AChangement)
    {
        // Works on a copy of the whole record, so the fields AChangement leaves alone are written
        // back with their current values.
        TypeRessource r = Ressources->Get(ANumero);
        AChangement(r);
        Ressources->ModifierCS(ANumero, r);
    }
    uint32_t Site(const QString& ANom)
    {
        TypeSite s;
        Sites.InitialiserArticle(s);
        s.Nom = ANom;
        return Sites.CreerCS(s);
    }
    uint32_t Salle(const QString& ANom, const QString& ACode, uint32_t ASite)
    {
        const uint32_t n = Ressource(TypeGenreRessource::Salle, ANom, ACode);
        // A second write is needed because Ressource takes no site argument and stores 0.
        Modifier(n, [&](TypeRessource& r) { r.NumeroSite = ASite; });
        return n;
    }
    uint32_t LibelleSalle(uint32_t ASalle, const QString& ANomComplet)
    {
        TypeLibelleSalle l;
        l.NumeroSalle = ASalle;
        l.NomComplet = ANomComplet;
        return LibellesSalles.CreerCS(l);
    }
    uint32_t LibelleClasse(uint32_t AClasse, const QString& ANomComplet)
    {
        TypeLibelleClasse l;
        l.NumeroClasse = AClasse;
        l.NomComplet = ANomComplet;
        return LibellesClasses.CreerCS(l);
    }
    uint32_t Partition(uint32_t AClasse, const QString& ANom)
    {
        TypePartition p;
        Partitions.InitialiserArticle(p);
        p.NumeroClasse = AClasse;
        p.Nom = ANom;
        return Partitions.CreerCS(p);
    }
    // A part (TD or option) of the partition.
    uint32_t Partie(uint32_t APartition, const QString& ANom, const QString& ACode = QString(),
                    TypeGenreRessource AGenre = TypeGenreRessource::TD)
    {
        const uint32_t n = Ressource(AGenre, ANom, ACode);
        // With partition 0 the resource is created alone, with no relation to any partition.
        if (APartition != 0) {
            TypeRelationRessourcePartition r;
            PartiesPartitions.InitialiserArticle(r);
            r.NumeroPartition = APartition;
            r.NumeroRessource = n;
            PartiesPartitions.CreerCS(r);
        }
        // The number of the part's resource, not that of the relation created above.
        return n;
    }
    uint32_t Civilite(const QString& ANom)
    {
        TypeCivilite c;
        c.Nom = ANom;
        return Civilites.CreerCS(c);
    }
    uint32_t Matiere(const QString& ACode, const QString& ALibelle, const QString& ANomComplet = QString(),
                     TColor ACouleur = 0)
    {
        TypeMatiere m;
        Matieres.InitialiserArticle(m);
        m.CodeMatiere = ACode;
        m.Libelle = ALibelle;
        m.NomComplet = ANomComplet;
        m.CouleurMatiere = ACouleur;
        return Matieres.CreerCS(m);
    }

    // The base class is constructed before these members, so the inherited pointers they receive
    // are already set.
    TXiLibelleSalle LibellesSalles{Ressources.get()};
    TXiLibelleClasse LibellesClasses{Ressources.get()};
    TXiPartition Partitions{Ressources.get()};
    TXiRelationRessources Relations{Ressources.get()};
    // Partitions has to stay declared above this member, since members are built in declaration
    // order and this one takes its address.
    TXiRelationRessourcePartition PartiesPartitions{&Partitions, Ressources.get()};
    TXiMatiere Matieres{Connecte.get(), Copies.get()};
    TXiCursus Cursus{Copies.get()};
    TXiModule Modules{Copies.get()};
};

} // namespace orv::test
