object SXTraductionEditeur: TSXTraductionEditeur
  Left = 0
  Top = 0
  Titre = 'Bo'#238'tes de message'
  TexteRiche = 
    '{\rtf1 Les messages du programme s''affichent dans une bo'#238'te ' +
    '{\b Information}, {\b Confirmation} ou {\b Aide}.\par Le bouton ' +
    '{\i Fermer} la referme.}'
  LargeurEditeur = 400
  HauteurEditeur = 160
  TypeCourant = SXAide
end
