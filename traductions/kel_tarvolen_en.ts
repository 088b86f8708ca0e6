<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="fr">
<context>
    <name>Application</name>
    <message>
        <source>Le dossier du jeu « %1 » est protégé en écriture : les réglages et les meilleurs scores y sont lus la première fois, puis enregistrés dans « %2 ».</source>
        <translation>The game&apos;s folder “%1” is write-protected: the settings and high scores are read from it the first time, then saved in “%2”.</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>Maréchal</source>
        <translation>Marshal</translation>
    </message>
    <message>
        <source>Général</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Colonel</source>
        <translation>Colonel</translation>
    </message>
    <message>
        <source>Commandant</source>
        <translation>Major</translation>
    </message>
    <message>
        <source>Capitaine</source>
        <translation>Captain</translation>
    </message>
    <message>
        <source>Lieutenant</source>
        <translation>Lieutenant</translation>
    </message>
    <message>
        <source>Sergent</source>
        <translation>Sergeant</translation>
    </message>
    <message>
        <source>Démineur</source>
        <translation>Miner</translation>
    </message>
    <message>
        <source>Éclaireur</source>
        <translation>Scout</translation>
    </message>
    <message>
        <source>Espion</source>
        <translation>Spy</translation>
    </message>
    <message>
        <source>Bombe</source>
        <translation>Bomb</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Unité ennemie</source>
        <translation>Enemy unit</translation>
    </message>
    <message>
        <source>Pion rouge : </source>
        <translation>Red piece: </translation>
    </message>
    <message>
        <source>Pion bleu : </source>
        <translation>Blue piece: </translation>
    </message>
    <message>
        <source>Zone interdite</source>
        <translation>Forbidden area</translation>
    </message>
</context>
<context>
    <name>Demarrage</name>
    <message>
        <source>Erreur inconnue.</source>
        <translation>Unknown error.</translation>
    </message>
    <message>
        <source>Ce programme n&apos;a pas vraiment provoqué d&apos;erreur, mais il va quand même être fermé, et ceci pour suivre l&apos;esprit Windows.</source>
        <translation>This program did not really cause an error, but it will be closed all the same, in keeping with the Windows spirit.</translation>
    </message>
</context>
<context>
    <name>Dialogues</name>
    <message>
        <source>Erreur</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Page d&apos;aide introuvable : %1</source>
        <translation>Help page not found: %1</translation>
    </message>
</context>
<context>
    <name>FichierHistorique</name>
    <message>
        <source>Maréchal (1)</source>
        <translation>Marshal (1)</translation>
    </message>
    <message>
        <source>Général (2)</source>
        <translation>General (2)</translation>
    </message>
    <message>
        <source>Colonel (3)</source>
        <translation>Colonel (3)</translation>
    </message>
    <message>
        <source>Commandant (4)</source>
        <translation>Major (4)</translation>
    </message>
    <message>
        <source>Capitaine (5)</source>
        <translation>Captain (5)</translation>
    </message>
    <message>
        <source>Lieutenant (6)</source>
        <translation>Lieutenant (6)</translation>
    </message>
    <message>
        <source>Sergent (7)</source>
        <translation>Sergeant (7)</translation>
    </message>
    <message>
        <source>Démineur (8)</source>
        <translation>Miner (8)</translation>
    </message>
    <message>
        <source>Éclaireur (9)</source>
        <translation>Scout (9)</translation>
    </message>
    <message>
        <source>Espion</source>
        <translation>Spy</translation>
    </message>
    <message>
        <source>Bombe</source>
        <translation>Bomb</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source> est pris par %1 %2</source>
        <translation> is taken by %1 %2</translation>
    </message>
    <message>
        <source> et %1%2 sont éliminés</source>
        <translation> and %1%2 are eliminated</translation>
    </message>
    <message>
        <source> a pris %1 %2</source>
        <translation> took %1 %2</translation>
    </message>
    <message>
        <source>Joueur rouge : </source>
        <translation>Red player: </translation>
    </message>
    <message>
        <source>Joueur bleu : </source>
        <translation>Blue player: </translation>
    </message>
</context>
<context>
    <name>FichierReglages</name>
    <message>
        <source>Impossible de lire le fichier de réglages « %1 ».</source>
        <translation>Cannot read the settings file “%1”.</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » dépasse 1 Mo : ce n&apos;est pas un fichier de réglages de Kel Tarvolen.</source>
        <translation>The settings file “%1” is larger than 1 MB: it is not a Kel Tarvolen settings file.</translation>
    </message>
    <message>
        <source>Le fichier de réglages « %1 » n&apos;est pas un fichier texte que Kel Tarvolen sait lire (UTF-16, ou des octets nuls).</source>
        <translation>The settings file “%1” is not a text file Kel Tarvolen can read (UTF-16, or zero bytes).</translation>
    </message>
    <message>
        <source>
Les réglages par défaut s&apos;appliquent et ce fichier ne sera pas modifié.</source>
        <translation>
The default settings apply and this file will not be changed.</translation>
    </message>
</context>
<context>
    <name>FichierSur</name>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>le disque est plein</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>l&apos;accès est refusé</source>
        <translation>access is denied</translation>
    </message>
    <message>
        <source>le disque est protégé en écriture</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>le fichier ou son dossier n&apos;existe pas</source>
        <translation>the file or its folder does not exist</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>c&apos;est un dossier</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>le nom est trop long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>erreur de lecture ou d&apos;écriture sur le disque</source>
        <translation>read or write error on the disk</translation>
    </message>
    <message>
        <source>les liens symboliques forment une boucle ou une chaîne trop longue</source>
        <translation>the symbolic links form a loop or too long a chain</translation>
    </message>
</context>
<context>
    <name>LigneCommande</name>
    <message>
        <source>Utilisation : kel_tarvolen [--contre-ordinateur]
Kel Tarvolen, jeu de stratégie à rangs cachés pour deux joueurs sur un même écran.

  --contre-ordinateur  commence une partie contre l&apos;ordinateur
  --version            affiche la version du jeu et s&apos;arrête
  -h, --help           affiche cette aide et s&apos;arrête

Page de manuel : man kel_tarvolen ; aide complète dans le jeu (touche F1).
</source>
        <translation>Usage: kel_tarvolen [--contre-ordinateur]
Kel Tarvolen, a hidden-rank strategy game for two players on one screen.

  --contre-ordinateur  starts a game against the computer
  --version            prints the game&apos;s version and exits
  -h, --help           prints this help and exits

Manual page: man kel_tarvolen; full help in the game (F1 key).
</translation>
    </message>
    <message>
        <source>kel_tarvolen : option inconnue « %1 »

</source>
        <translation>kel_tarvolen: unknown option “%1”

</translation>
    </message>
</context>
<context>
    <name>ModuleReseau</name>
    <message>
        <source>Le module du jeu en réseau (%1) est introuvable.</source>
        <translation>The network game module (%1) cannot be found.</translation>
    </message>
    <message>
        <source>Le module du jeu en réseau ne se charge pas : %1</source>
        <translation>The network game module does not load: %1</translation>
    </message>
</context>
<context>
    <name>Rencontre</name>
    <message>
        <source>Aucune partie ouverte ne répond au code %1.</source>
        <translation>No open game answers to the code %1.</translation>
    </message>
    <message>
        <source>Le créateur de la partie a refusé.</source>
        <translation>The game&apos;s creator refused.</translation>
    </message>
    <message>
        <source>Cette partie a déjà un adversaire.</source>
        <translation>This game already has an opponent.</translation>
    </message>
</context>
<context>
    <name>Reseau</name>
    <message>
        <source>Le programme de l&apos;autre camp a envoyé un message illisible.</source>
        <translation>The other side&apos;s program sent an unreadable message.</translation>
    </message>
    <message>
        <source>Le programme de l&apos;autre camp parle une autre version du jeu en réseau : mettez les deux programmes à la même version.</source>
        <translation>The other side&apos;s program speaks another version of the network game: bring both programs to the same version.</translation>
    </message>
    <message>
        <source>Le programme de l&apos;autre camp a envoyé un message hors de propos.</source>
        <translation>The other side&apos;s program sent a message out of turn.</translation>
    </message>
    <message>
        <source>Le programme de l&apos;autre camp a envoyé un coup illégal.</source>
        <translation>The other side&apos;s program sent an illegal move.</translation>
    </message>
    <message>
        <source>Le programme de l&apos;autre camp a montré un rang ou une fin que les règles ne permettent pas : la partie est arrêtée.</source>
        <translation>The other side&apos;s program showed a rank or an end the rules do not allow: the game is stopped.</translation>
    </message>
    <message>
        <source>Le programme de l&apos;autre camp a envoyé trop de messages à la fois.</source>
        <translation>The other side&apos;s program sent too many messages at once.</translation>
    </message>
    <message>
        <source>Le serveur joue déjà avec un autre client.</source>
        <translation>The host is already playing with another guest.</translation>
    </message>
    <message>
        <source>Le serveur a rejeté la demande de connexion.</source>
        <translation>The host rejected the connection request.</translation>
    </message>
    <message>
        <source>L&apos;autre joueur ne répond plus : la partie vous revient.</source>
        <translation>The other player no longer answers: the game is yours.</translation>
    </message>
    <message>
        <source>Une connexion qui ne prouve pas qu&apos;elle vient de l&apos;autre joueur de cette partie a été refusée.</source>
        <translation>A connection that does not prove it comes from this game&apos;s other player was refused.</translation>
    </message>
    <message>
        <source>Le programme de l&apos;autre camp a mis fin à la connexion.</source>
        <translation>The other side&apos;s program ended the connection.</translation>
    </message>
    <message>
        <source>Ce programme n&apos;a pas répondu à temps : l&apos;autre joueur a réclamé la partie, qu&apos;il gagne.</source>
        <translation>This program did not answer in time: the other player claimed the game, and wins it.</translation>
    </message>
    <message>
        <source>Le serveur ne reconnaît pas cette partie : la connexion est refusée.</source>
        <translation>The host does not know this game: the connection is refused.</translation>
    </message>
    <message>
        <source>L&apos;autre ordinateur dit avoir trouvé un coup ou un rang faux venu de ce programme : il arrête la partie et se la donne gagnée.</source>
        <translation>The other computer says it found a false move or rank from this program: it stops the game and counts it as won.</translation>
    </message>
    <message>
        <source>Le programme de l&apos;autre camp a refusé un message de ce programme et a mis fin à la connexion.</source>
        <translation>The other side&apos;s program refused a message from this program and ended the connection.</translation>
    </message>
</context>
<context>
    <name>TAboutDLG</name>
    <message>
        <source>À propos de `Kel Tarvolen´</source>
        <translation>About `Kel Tarvolen´</translation>
    </message>
    <message>
        <source>Kel Tarvolen est un jeu de stratégie à rangs cachés pour deux joueurs qui partagent un même ordinateur.

Il est écrit en C++ avec Qt 6 par l&apos;équipe du projet Kel Tarvolen. C&apos;est un jeu libre : vous pouvez le copier et le partager.

Pour nous écrire ou nous suivre :</source>
        <translation>Kel Tarvolen is a hidden-rank strategy game for two players who share one computer.

It is written in C++ with Qt 6 by the Kel Tarvolen project team. It is free software: you may copy it and share it.

To write to us or follow us:</translation>
    </message>
    <message>
        <source>Mail :</source>
        <translation>Mail:</translation>
    </message>
    <message>
        <source>Web :</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Tchat :</source>
        <translation>Chat:</translation>
    </message>
    <message>
        <source>Envoyer un mail</source>
        <translation>Send a mail</translation>
    </message>
    <message>
        <source>Aller à cette adresse</source>
        <translation>Go to this address</translation>
    </message>
    <message>
        <source>Afficher les coordonnées de messagerie du contact</source>
        <translation>Show the contact&apos;s messaging details</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ferme cette fenêtre</source>
        <translation>Closes this window</translation>
    </message>
    <message>
        <source>Plus d&apos;infos</source>
        <translation>More info</translation>
    </message>
    <message>
        <source>Informations sur le développement</source>
        <translation>About the development</translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;image « res/aboutlogo.bmp ».</source>
        <translation>Cannot read the picture “res/aboutlogo.bmp”.</translation>
    </message>
</context>
<context>
    <name>TAdversaire</name>
    <message>
        <source>L&apos;ordinateur réfléchit...</source>
        <translation>The computer is thinking...</translation>
    </message>
</context>
<context>
    <name>TCombatWindow</name>
    <message>
        <source>Résultat du combat</source>
        <translation>Result of the fight</translation>
    </message>
    <message>
        <source>ATTAQUANT</source>
        <translation>ATTACKER</translation>
    </message>
    <message>
        <source>A attaqué</source>
        <translation>Attacked</translation>
    </message>
    <message>
        <source>VICTIME</source>
        <translation>VICTIM</translation>
    </message>
    <message>
        <source> Le vainqueur est : </source>
        <translation> The winner is: </translation>
    </message>
    <message>
        <source>VAINQUEUR</source>
        <translation>WINNER</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Aucun vainqueur !</source>
        <translation>No winner!</translation>
    </message>
</context>
<context>
    <name>TDialogueEntier</name>
    <message>
        <source>Le nombre doit être entre %1 et %2.</source>
        <translation>The number must be between %1 and %2.</translation>
    </message>
</context>
<context>
    <name>TFenetreAide</name>
    <message>
        <source>Aide de Kel Tarvolen</source>
        <translation>Kel Tarvolen Help</translation>
    </message>
    <message>
        <source>Précédent</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Revenir à la page précédente</source>
        <translation>Go back to the previous page</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ferme cette fenêtre</source>
        <translation>Closes this window</translation>
    </message>
    <message>
        <source>Page d&apos;aide introuvable : %1</source>
        <translation>Help page not found: %1</translation>
    </message>
</context>
<context>
    <name>TFichierIni</name>
    <message>
        <source>le fichier n&apos;a pas pu être lu, il est laissé tel quel</source>
        <translation>the file could not be read, it is left as it is</translation>
    </message>
</context>
<context>
    <name>THighscoresWindow</name>
    <message>
        <source>Impossible %1 le fichier des meilleurs scores « %2 »%3 : %4.</source>
        <translation>Cannot %1 the high-score file “%2”%3: %4.</translation>
    </message>
    <message>
        <source>Meilleurs scores</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Déplacements</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source> Entrez votre nom </source>
        <translation> Enter your name </translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ajoute le nom entré dans la liste</source>
        <translation>Adds the name entered to the list</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Erase</translation>
    </message>
    <message>
        <source>Efface la liste des meilleurs scores</source>
        <translation>Erases the list of high scores</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ferme cette fenêtre</source>
        <translation>Closes this window</translation>
    </message>
    <message>
        <source>d&apos;ouvrir</source>
        <translation>open</translation>
    </message>
    <message>
        <source> ou de le créer</source>
        <translation> or create it</translation>
    </message>
    <message>
        <source>Le fichier des meilleurs scores « %1 » est trop grand pour en être un : il n&apos;est pas lu.</source>
        <translation>The high-score file “%1” is too large to be one: it is not read.</translation>
    </message>
    <message>
        <source>La fin du fichier des meilleurs scores « %1 » est abîmée : elle est ignorée.</source>
        <translation>The end of the high-score file “%1” is damaged: it is ignored.</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>il est trop grand pour en être un</source>
        <translation>it is too large to be one</translation>
    </message>
    <message>
        <source> en écriture</source>
        <translation> for writing</translation>
    </message>
    <message>
        <source>Ceci effacera le tableau de scores ainsi que le fichier dans lequel ils sont mémorisés.
Êtes-vous sûr ?</source>
        <translation>This will erase the score table and the file that keeps it.
Are you sure?</translation>
    </message>
    <message>
        <source>Effacer les scores</source>
        <translation>Erase the scores</translation>
    </message>
    <message>
        <source>d&apos;effacer</source>
        <translation>erase</translation>
    </message>
</context>
<context>
    <name>THistorique</name>
    <message>
        <source>Voulez-vous choisir un fichier pour que l&apos;historique de la partie y soit enregistré à chaque déplacement ?</source>
        <translation>Do you want to choose a file in which the game&apos;s history is saved at each move?</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier pour enregistrer l&apos;historique</source>
        <translation>Cannot open the file to save the history</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans le fichier de l&apos;historique</source>
        <translation>Cannot write to the history file</translation>
    </message>
</context>
<context>
    <name>TInternetWindow</name>
    <message>
        <source>Jouer par Internet</source>
        <translation>Play over the Internet</translation>
    </message>
    <message>
        <source>Se connecter</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Votre nom :</source>
        <translation>Your name:</translation>
    </message>
    <message>
        <source>Serveur :</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Attente</source>
        <translation>Waiting</translation>
    </message>
    <message>
        <source>Créer une partie</source>
        <translation>Create a game</translation>
    </message>
    <message>
        <source>Rejoindre</source>
        <translation>Join</translation>
    </message>
    <message>
        <source>Code :</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Accepter</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Refuser</source>
        <translation>Refuse</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Parties ouvertes sur ce serveur :</source>
        <translation>Open games on this server:</translation>
    </message>
    <message>
        <source>Se déconnecter</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Les réglages ne peuvent pas être enregistrés : %1</source>
        <translation>The settings cannot be saved: %1</translation>
    </message>
    <message>
        <source>Déconnecté du serveur.</source>
        <translation>Disconnected from the server.</translation>
    </message>
    <message>
        <source>Connecté au serveur %1.</source>
        <translation>Connected to the server %1.</translation>
    </message>
    <message>
        <source>Connexion au serveur %1...</source>
        <translation>Connecting to the server %1...</translation>
    </message>
    <message>
        <source>%1 demande à jouer.</source>
        <translation>%1 asks to play.</translation>
    </message>
    <message>
        <source>Votre partie : code %1</source>
        <translation>Your game: code %1</translation>
    </message>
    <message>
        <source>Partie créée. Donnez le code %1 à votre adversaire, ou attendez qu&apos;il la choisisse dans la liste.</source>
        <translation>Game created. Give the code %1 to your opponent, or wait until they choose it in the list.</translation>
    </message>
    <message>
        <source>Ce code n&apos;est pas valide : huit lettres et chiffres, comme ABCD-EFGH.</source>
        <translation>This code is not valid: eight letters and digits, like ABCD-EFGH.</translation>
    </message>
    <message>
        <source>Demande envoyée pour la partie %1...</source>
        <translation>Request sent for the game %1...</translation>
    </message>
    <message>
        <source>Demande refusée. La partie attend toujours un adversaire.</source>
        <translation>Request refused. The game is still waiting for an opponent.</translation>
    </message>
    <message>
        <source>Empreinte des clés : %1</source>
        <translation>Key fingerprint: %1</translation>
    </message>
    <message>
        <source>La partie commence. Comparez de vive voix l&apos;empreinte des clés avec votre adversaire : %1.</source>
        <translation>The game begins. Compare the key fingerprint aloud with your opponent: %1.</translation>
    </message>
</context>
<context>
    <name>TJeuReseau</name>
    <message>
        <source>Ce fichier garde la partie de l&apos;autre camp.</source>
        <translation>This file keeps the other side&apos;s game.</translation>
    </message>
    <message>
        <source>Ce fichier ne garde pas une partie en réseau.</source>
        <translation>This file does not keep a network game.</translation>
    </message>
    <message>
        <source>Une autre copie du jeu garde déjà une partie de ce camp : celle-ci ne survivra pas à un arrêt du programme.</source>
        <translation>Another copy of the game already keeps a game of this side: this one will not survive the program stopping.</translation>
    </message>
    <message>
        <source>La partie n&apos;a pas pu être gardée sur le disque (%1) : elle ne survivra pas à un arrêt du programme.</source>
        <translation>The game could not be kept on disk (%1): it will not survive the program stopping.</translation>
    </message>
    <message>
        <source>L&apos;autre joueur ne répond plus : la partie vous revient.</source>
        <translation>The other player no longer answers: the game is yours.</translation>
    </message>
    <message>
        <source>L&apos;autre joueur a réclamé la partie : ce programme ne lui répondait plus.</source>
        <translation>The other player claimed the game: this program no longer answered.</translation>
    </message>
    <message>
        <source>L&apos;autre joueur abandonne : la partie vous revient.</source>
        <translation>The other player resigns: the game is yours.</translation>
    </message>
    <message>
        <source>Vous avez abandonné la partie : elle revient à l&apos;autre joueur.</source>
        <translation>You resigned the game: it goes to the other player.</translation>
    </message>
    <message>
        <source>Partie vérifiée par les deux ordinateurs.</source>
        <translation>Game checked by both computers.</translation>
    </message>
    <message>
        <source>L&apos;autre joueur ne répond plus : « Jeu ▸ Réclamer la partie » vous la donne.</source>
        <translation>The other player no longer answers: “Game ▸ Claim the game” gives it to you.</translation>
    </message>
    <message>
        <source>La connexion avec l&apos;autre ordinateur est perdue : la partie reprendra quand l&apos;autre joueur se reconnectera.</source>
        <translation>The connection with the other computer is lost: the game will resume when the other player reconnects.</translation>
    </message>
    <message>
        <source>La connexion avec l&apos;autre ordinateur est perdue : « Nouveau jeu réseau ... » la reprend.</source>
        <translation>The connection with the other computer is lost: “New network game ...” takes it up again.</translation>
    </message>
    <message>
        <source>Placement validé : en attente de l&apos;autre joueur...</source>
        <translation>Setup confirmed: waiting for the other player...</translation>
    </message>
    <message>
        <source>Partie terminée : les deux ordinateurs la vérifient...</source>
        <translation>Game over: both computers are checking it...</translation>
    </message>
    <message>
        <source>À vous de jouer.</source>
        <translation>Your move.</translation>
    </message>
    <message>
        <source>Combat : en attente de l&apos;autre ordinateur...</source>
        <translation>Fight: waiting for the other computer...</translation>
    </message>
    <message>
        <source>À l&apos;autre joueur de jouer.</source>
        <translation>The other player&apos;s move.</translation>
    </message>
</context>
<context>
    <name>TMainWindow</name>
    <message>
        <source>Pour commencer : Jeu ▸ Nouveau jeu local (Ctrl+N),
Jeu ▸ Nouveau jeu contre l&apos;ordinateur (Ctrl+Maj+N),
ou Jeu ▸ Composer pour disposer librement une position.</source>
        <translation>To begin: Game ▸ New local game (Ctrl+N),
Game ▸ New game against the computer (Ctrl+Shift+N),
or Game ▸ Compose to set out a position freely.</translation>
    </message>
    <message>
        <source>Déplacement précédent</source>
        <translation>Previous move</translation>
    </message>
    <message>
        <source>&amp;Jeu</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nouveau jeu local</source>
        <translation>&amp;New local game</translation>
    </message>
    <message>
        <source>Nouveau jeu &amp;réseau ...</source>
        <translation>New &amp;network game ...</translation>
    </message>
    <message>
        <source>Jouer par &amp;Internet ...</source>
        <translation>Play over the &amp;Internet ...</translation>
    </message>
    <message>
        <source>Com&amp;poser</source>
        <translation>Com&amp;pose</translation>
    </message>
    <message>
        <source>&amp;Ouvrir ...</source>
        <translation>&amp;Open ...</translation>
    </message>
    <message>
        <source>&amp;Sauver ...</source>
        <translation>&amp;Save ...</translation>
    </message>
    <message>
        <source>S&amp;tatistiques ...</source>
        <translation>S&amp;tatistics ...</translation>
    </message>
    <message>
        <source>&amp;Meilleurs scores ...</source>
        <translation>&amp;High scores ...</translation>
    </message>
    <message>
        <source>Opt&amp;ions ...</source>
        <translation>Opt&amp;ions ...</translation>
    </message>
    <message>
        <source>&amp;Quitter</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>Nouveau jeu &amp;contre l&apos;ordinateur</source>
        <translation>New game against the &amp;computer</translation>
    </message>
    <message>
        <source>Ré&amp;véler toutes les pièces</source>
        <translation>Re&amp;veal all pieces</translation>
    </message>
    <message>
        <source>&amp;Abandonner la partie réseau</source>
        <translation>&amp;Resign the network game</translation>
    </message>
    <message>
        <source>Ré&amp;clamer la partie</source>
        <translation>C&amp;laim the game</translation>
    </message>
    <message>
        <source>&amp;Historique</source>
        <translation>Hi&amp;story</translation>
    </message>
    <message>
        <source>&amp;Charger ...</source>
        <translation>&amp;Load ...</translation>
    </message>
    <message>
        <source>Replay &amp;Automatique</source>
        <translation>&amp;Automatic replay</translation>
    </message>
    <message>
        <source>Replay &amp;Manuel</source>
        <translation>&amp;Manual replay</translation>
    </message>
    <message>
        <source>Déplacement &amp;suivant</source>
        <translation>&amp;Next move</translation>
    </message>
    <message>
        <source>Coup &amp;précédent</source>
        <translation>&amp;Previous move</translation>
    </message>
    <message>
        <source>Aller au c&amp;oup…</source>
        <translation>&amp;Go to move…</translation>
    </message>
    <message>
        <source>&amp;Revoir la partie</source>
        <translation>&amp;Review the game</translation>
    </message>
    <message>
        <source>&amp;Aide</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Rubriques d&apos;aide</source>
        <translation>Help &amp;topics</translation>
    </message>
    <message>
        <source>&amp;A propos de ...</source>
        <translation>&amp;About ...</translation>
    </message>
    <message>
        <source>Nouveau jeu local</source>
        <translation>New local game</translation>
    </message>
    <message>
        <source>Nouveau jeu réseau</source>
        <translation>New network game</translation>
    </message>
    <message>
        <source>Composer une partie</source>
        <translation>Compose a game</translation>
    </message>
    <message>
        <source>Charger une partie</source>
        <translation>Open a game</translation>
    </message>
    <message>
        <source>Sauvegarder la partie en cours</source>
        <translation>Save the game in progress</translation>
    </message>
    <message>
        <source>Statistiques de la partie en cours</source>
        <translation>Statistics of the game in progress</translation>
    </message>
    <message>
        <source>Affiche le tableau des meilleurs scores</source>
        <translation>Shows the high-score table</translation>
    </message>
    <message>
        <source>Changer les options</source>
        <translation>Change the options</translation>
    </message>
    <message>
        <source>Quitter le programme</source>
        <translation>Quit the program</translation>
    </message>
    <message>
        <source>Charger un historique pour voir le replay</source>
        <translation>Load a history to watch its replay</translation>
    </message>
    <message>
        <source>Rejouer automatiquement</source>
        <translation>Replay automatically</translation>
    </message>
    <message>
        <source>Rejouer manuellement</source>
        <translation>Replay manually</translation>
    </message>
    <message>
        <source>Mouvement suivant</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>Rubriques d&apos;aide</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>À propos de Tarvolen</source>
        <translation>About Tarvolen</translation>
    </message>
    <message>
        <source>Placer les pions</source>
        <translation>Place the pieces</translation>
    </message>
    <message>
        <source>Placer automatiquement</source>
        <translation>Place automatically</translation>
    </message>
    <message>
        <source>Placer automatiquement les pièces restantes</source>
        <translation>Place the remaining pieces automatically</translation>
    </message>
    <message>
        <source>Confirmer le placement des pions</source>
        <translation>Confirm the setup of the pieces</translation>
    </message>
    <message>
        <source>Placer les pions (Joueur rouge)</source>
        <translation>Place the pieces (red player)</translation>
    </message>
    <message>
        <source>Placer les pions (Joueur bleu)</source>
        <translation>Place the pieces (blue player)</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Commencer la partie</source>
        <translation>Start the game</translation>
    </message>
    <message>
        <source>Ouvrir une partie ...</source>
        <translation>Open a game ...</translation>
    </message>
    <message>
        <source>Sauvegarder la partie en cours ...</source>
        <translation>Save the game in progress ...</translation>
    </message>
    <message>
        <source>Saved game</source>
        <translation>Saved game</translation>
    </message>
    <message>
        <source>Charger un historique pour le replay ...</source>
        <translation>Load a history for the replay ...</translation>
    </message>
    <message>
        <source>Choisir un nom de fichier pour enregistrer l&apos;historique ...</source>
        <translation>Choose a file name to save the history ...</translation>
    </message>
    <message>
        <source>Historique</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Dossier illisible : %1
Le programme doit pouvoir lire le dossier « res » qui se trouve à côté de lui.</source>
        <translation>Unreadable folder: %1
The program must be able to read the “res” folder beside it.</translation>
    </message>
    <message>
        <source>Image introuvable ou illisible : %1
Le dossier « res » doit se trouver à côté du programme, avec toutes ses images.</source>
        <translation>Picture missing or unreadable: %1
The “res” folder must be beside the program, with all its pictures.</translation>
    </message>
    <message>
        <source>Abandonner la partie réseau ? Elle reviendra à l&apos;autre joueur.</source>
        <translation>Resign the network game? It will go to the other player.</translation>
    </message>
    <message>
        <source>Format de fichier incorrect</source>
        <translation>Incorrect file format</translation>
    </message>
    <message>
        <source>Voulez-vous vraiment quitter `Kel Tarvolen´ ?</source>
        <translation>Do you really want to quit `Kel Tarvolen´?</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Le drapeau n&apos;a pas été placé</source>
        <translation>The flag has not been placed</translation>
    </message>
    <message>
        <source>Toutes les pièces n&apos;ont pas été placées
Voulez-vous placer automatiquement les pièces restantes ?</source>
        <translation>Not all the pieces have been placed
Do you want to place the remaining pieces automatically?</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire le fichier de sauvegarde « %1 » : %2.</source>
        <translation>Cannot write the saved game “%1”: %2.</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer les options dans le fichier « %1 » : %2.
Les nouvelles options s&apos;appliquent jusqu&apos;à la fermeture du jeu.</source>
        <translation>Cannot save the options in the file “%1”: %2.
The new options apply until the game closes.</translation>
    </message>
    <message>
        <source>Partie terminée</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>Aller au coup</source>
        <translation>Go to move</translation>
    </message>
    <message>
        <source>Numéro du coup à montrer (0 à %1) :</source>
        <translation>Number of the move to show (0 to %1):</translation>
    </message>
    <message>
        <source>Nive&amp;au de l&apos;ordinateur</source>
        <translation>Computer &amp;level</translation>
    </message>
    <message>
        <source>&amp;Facile</source>
        <translation>&amp;Easy</translation>
    </message>
    <message>
        <source>&amp;Moyen</source>
        <translation>&amp;Medium</translation>
    </message>
    <message>
        <source>&amp;Difficile</source>
        <translation>&amp;Hard</translation>
    </message>
    <message>
        <source>Le niveau de l&apos;ordinateur n&apos;a pas pu être enregistré dans « %1 » :
%2</source>
        <translation>The computer&apos;s level could not be saved in “%1”:
%2</translation>
    </message>
    <message>
        <source>Affi&amp;chage</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Taille</source>
        <translation>&amp;Size</translation>
    </message>
    <message>
        <source>La taille d&apos;affichage n&apos;a pas pu être enregistrée dans « %1 » :
%2</source>
        <translation>The display size could not be saved in “%1”:
%2</translation>
    </message>
    <message>
        <source>La taille d&apos;affichage de %1 % s&apos;appliquera au prochain démarrage de Kel Tarvolen.</source>
        <translation>The display size of %1 % will apply the next time Kel Tarvolen starts.</translation>
    </message>
    <message>
        <source>&amp;Langue</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>La langue n&apos;a pas pu être enregistrée dans « %1 » :
%2</source>
        <translation>The language could not be saved in “%1”:
%2</translation>
    </message>
    <message>
        <source>%1 % ne tient pas sur cet écran : affichage à %2 %.</source>
        <translation>%1 % does not fit on this screen: shown at %2 %.</translation>
    </message>
</context>
<context>
    <name>TNats</name>
    <message>
        <source>L&apos;adresse du serveur doit avoir la forme nats://nom:port ou tls://nom:port.</source>
        <translation>The server&apos;s address must have the form nats://name:port or tls://name:port.</translation>
    </message>
    <message>
        <source>La connexion au serveur est perdue ; nouvelle tentative…</source>
        <translation>The connection to the server is lost; trying again…</translation>
    </message>
    <message>
        <source>La connexion au serveur est fermée (%1).</source>
        <translation>The connection to the server is closed (%1).</translation>
    </message>
    <message>
        <source>Le serveur refuse : %1</source>
        <translation>The server refuses: %1</translation>
    </message>
    <message>
        <source>Le serveur %1 ne répond pas ; nouvelle tentative…</source>
        <translation>The server %1 does not answer; trying again…</translation>
    </message>
    <message>
        <source>Le serveur %1 refuse la connexion (%2).</source>
        <translation>The server %1 refuses the connection (%2).</translation>
    </message>
    <message>
        <source>Connexion impossible au serveur %1 (%2).</source>
        <translation>Cannot connect to the server %1 (%2).</translation>
    </message>
</context>
<context>
    <name>TOptionsDLG</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>Options de jeu</source>
        <translation>Game options</translation>
    </message>
    <message>
        <source>Ordinateur</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Aide</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Rubriques d&apos;aide</source>
        <translation>Help topics</translation>
    </message>
    <message>
        <source>Par défaut</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Restaurer les options par défaut</source>
        <translation>Restore the default options</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enregistrer ces options et les appliquer</source>
        <translation>Save these options and apply them</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ne pas tenir compte des nouvelles options</source>
        <translation>Ignore the new options</translation>
    </message>
    <message>
        <source>Fichier d&apos;historique - Parcourir ...</source>
        <translation>History file - Browse ...</translation>
    </message>
    <message>
        <source>Kel Tarvolen History (*.KTH);;Tout fichier (*)</source>
        <translation>Kel Tarvolen History (*.KTH);;All files (*)</translation>
    </message>
    <message>
        <source>historique.kth</source>
        <translation>history.kth</translation>
    </message>
    <message>
        <source> Barre d&apos;outils </source>
        <translation> Tool bar </translation>
    </message>
    <message>
        <source>Boutons plats, avec texture</source>
        <translation>Flat buttons, with texture</translation>
    </message>
    <message>
        <source>Boutons normaux, sans texture</source>
        <translation>Normal buttons, no texture</translation>
    </message>
    <message>
        <source>Afficher le logo au démarrage</source>
        <translation>Show the logo at start-up</translation>
    </message>
    <message>
        <source>Confirmation lors de la sortie</source>
        <translation>Confirm before quitting</translation>
    </message>
    <message>
        <source>Recentrer la fenêtre de jeu lorsqu&apos;elle change de taille</source>
        <translation>Centre the window when it changes size</translation>
    </message>
    <message>
        <source> Historique (changements pris en compte en début de partie) </source>
        <translation> History (changes apply when a game starts) </translation>
    </message>
    <message>
        <source>Enregistrer l&apos;historique dans :</source>
        <translation>Save the history in:</translation>
    </message>
    <message>
        <source>Parcourir ...</source>
        <translation>Browse ...</translation>
    </message>
    <message>
        <source>Demander en début de partie le nom du fichier où enregistrer l&apos;historique</source>
        <translation>Ask at the start of a game for the file to save the history in</translation>
    </message>
    <message>
        <source>Ne pas enregistrer l&apos;historique</source>
        <translation>Do not save the history</translation>
    </message>
    <message>
        <source> Vitesse du replay de l&apos;historique </source>
        <translation> Speed of the history replay </translation>
    </message>
    <message>
        <source>seconde(s) entre chaque déplacement</source>
        <translation>second(s) between moves</translation>
    </message>
    <message>
        <source> Niveau de l&apos;ordinateur </source>
        <translation> Computer level </translation>
    </message>
    <message>
        <source>Facile : il fait les erreurs d&apos;un débutant</source>
        <translation>Easy: it makes a beginner&apos;s mistakes</translation>
    </message>
    <message>
        <source>Moyen : il joue vite et bien</source>
        <translation>Medium: it plays fast and well</translation>
    </message>
    <message>
        <source>Difficile : il prend jusqu&apos;à une seconde par coup pour mieux jouer</source>
        <translation>Hard: it takes up to a second a move to play better</translation>
    </message>
</context>
<context>
    <name>TPartie</name>
    <message>
        <source>Erreur : il ne devrait pas y avoir de message d&apos;erreur ;-)</source>
        <translation>Error: there should be no error message ;-)</translation>
    </message>
    <message>
        <source>Erreur : Coordonnées invalides</source>
        <translation>Error: invalid coordinates</translation>
    </message>
    <message>
        <source>Un déplacement ne peut se faire que dans un seul sens</source>
        <translation>A move can only go in one direction</translation>
    </message>
    <message>
        <source>Ce pion ne peut pas être déplacé de plus d&apos;une case</source>
        <translation>This piece cannot move more than one square</translation>
    </message>
    <message>
        <source>Ce pion ne peut pas être déplacé de plus de deux cases</source>
        <translation>This piece cannot move more than two squares</translation>
    </message>
    <message>
        <source>Un pion ne peut pas sauter au-dessus d&apos;un autre pion ou au-dessus d&apos;un lac</source>
        <translation>A piece cannot jump over another piece or over a lake</translation>
    </message>
    <message>
        <source>Ce pion ne peut pas être déplacé</source>
        <translation>This piece cannot be moved</translation>
    </message>
    <message>
        <source>Un pion ne peut pas :
 - Sauter un pion
 - Dépasser un pion ennemi (passer au-dessus d&apos;une case située à côté d&apos;un pion ennemi)</source>
        <translation>A piece cannot:
 - Jump over a piece
 - Pass an enemy piece (go over a square beside an enemy piece)</translation>
    </message>
</context>
<context>
    <name>TPartieReseau</name>
    <message>
        <source>La connexion avec l&apos;autre ordinateur est perdue.</source>
        <translation>The connection with the other computer is lost.</translation>
    </message>
    <message>
        <source> La partie vous revient.</source>
        <translation> The game is yours.</translation>
    </message>
    <message>
        <source>La partie en réseau gardée sur le disque ne se relit pas : %1.</source>
        <translation>The network game kept on disk cannot be read back: %1.</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une partie de ce jeu</source>
        <translation>it is not a game of this program</translation>
    </message>
    <message>
        <source>le fichier est abîmé</source>
        <translation>the file is damaged</translation>
    </message>
    <message>
        <source>il vient d&apos;une autre version du jeu</source>
        <translation>it comes from another version of the game</translation>
    </message>
    <message>
        <source>le camp n&apos;existe pas</source>
        <translation>the side does not exist</translation>
    </message>
    <message>
        <source>étape illisible</source>
        <translation>unreadable step</translation>
    </message>
    <message>
        <source>étape %1 impossible</source>
        <translation>step %1 impossible</translation>
    </message>
</context>
<context>
    <name>TPion</name>
    <message>
        <source>Maréchal rouge</source>
        <translation>Red Marshal</translation>
    </message>
    <message>
        <source>Général rouge</source>
        <translation>Red General</translation>
    </message>
    <message>
        <source>Colonel rouge</source>
        <translation>Red Colonel</translation>
    </message>
    <message>
        <source>Commandant rouge</source>
        <translation>Red Major</translation>
    </message>
    <message>
        <source>Capitaine rouge</source>
        <translation>Red Captain</translation>
    </message>
    <message>
        <source>Lieutenant rouge</source>
        <translation>Red Lieutenant</translation>
    </message>
    <message>
        <source>Sergent rouge</source>
        <translation>Red Sergeant</translation>
    </message>
    <message>
        <source>Démineur rouge</source>
        <translation>Red Miner</translation>
    </message>
    <message>
        <source>Éclaireur rouge</source>
        <translation>Red Scout</translation>
    </message>
    <message>
        <source>Espion rouge</source>
        <translation>Red Spy</translation>
    </message>
    <message>
        <source>Bombe rouge</source>
        <translation>Red Bomb</translation>
    </message>
    <message>
        <source>Drapeau rouge</source>
        <translation>Red Flag</translation>
    </message>
    <message>
        <source>Maréchal bleu</source>
        <translation>Blue Marshal</translation>
    </message>
    <message>
        <source>Général bleu</source>
        <translation>Blue General</translation>
    </message>
    <message>
        <source>Colonel bleu</source>
        <translation>Blue Colonel</translation>
    </message>
    <message>
        <source>Commandant bleu</source>
        <translation>Blue Major</translation>
    </message>
    <message>
        <source>Capitaine bleu</source>
        <translation>Blue Captain</translation>
    </message>
    <message>
        <source>Lieutenant bleu</source>
        <translation>Blue Lieutenant</translation>
    </message>
    <message>
        <source>Sergent bleu</source>
        <translation>Blue Sergeant</translation>
    </message>
    <message>
        <source>Démineur bleu</source>
        <translation>Blue Miner</translation>
    </message>
    <message>
        <source>Éclaireur bleu</source>
        <translation>Blue Scout</translation>
    </message>
    <message>
        <source>Espion bleu</source>
        <translation>Blue Spy</translation>
    </message>
    <message>
        <source>Bombe bleue</source>
        <translation>Blue Bomb</translation>
    </message>
    <message>
        <source>Drapeau bleu</source>
        <translation>Blue Flag</translation>
    </message>
    <message>
        <source>Case vide</source>
        <translation>Empty square</translation>
    </message>
    <message>
        <source>Pièce ennemie</source>
        <translation>Enemy piece</translation>
    </message>
    <message>
        <source>Lac</source>
        <translation>Lake</translation>
    </message>
    <message>
        <source>%1, réserve, colonne %2, ligne %3</source>
        <translation>%1, reserve, column %2, row %3</translation>
    </message>
    <message>
        <source>%1, colonne %2, ligne %3</source>
        <translation>%1, column %2, row %3</translation>
    </message>
</context>
<context>
    <name>TPlateau</name>
    <message>
        <source>Plateau : les flèches déplacent le cadre, Entrée ou Espace prend et pose une pièce, Échap la lâche</source>
        <translation>Board: the arrow keys move the frame, Enter or Space picks up and puts down a piece, Esc lets it go</translation>
    </message>
    <message>
        <source>%1, pièce choisie</source>
        <translation>%1, chosen piece</translation>
    </message>
</context>
<context>
    <name>TReseauPrincipal</name>
    <message>
        <source>La partie en réseau gardée dans « %1 » ne peut pas être reprise : %2
Le fichier est mis de côté sous le nom « %1.abime ».</source>
        <translation>The network game kept in “%1” cannot be taken up: %2
The file is set aside as “%1.abime”.</translation>
    </message>
    <message>
        <source>Une partie en réseau n&apos;est pas finie (vous étiez le serveur, rouge). La reprendre ?</source>
        <translation>A network game is not over (you were the host, red). Take it up again?</translation>
    </message>
    <message>
        <source>Une partie en réseau n&apos;est pas finie (vous étiez le client, bleu). La reprendre ?</source>
        <translation>A network game is not over (you were the guest, blue). Take it up again?</translation>
    </message>
</context>
<context>
    <name>TReseauWindow</name>
    <message>
        <source>Nouveau jeu réseau</source>
        <translation>New network game</translation>
    </message>
    <message>
        <source>Lance le jeu réseau</source>
        <translation>Starts the network game</translation>
    </message>
    <message>
        <source>Serveur</source>
        <translation>Host</translation>
    </message>
    <message>
        <source> Client </source>
        <translation> Guest </translation>
    </message>
    <message>
        <source>Adresse IP :</source>
        <translation>IP address:</translation>
    </message>
    <message>
        <source>Accepter</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Accepte la demande de connexion du client</source>
        <translation>Accepts the guest&apos;s connection request</translation>
    </message>
    <message>
        <source>Rejeter</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>Rejette la demande de connexion et disconnecte le client</source>
        <translation>Rejects the connection request and disconnects the guest</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ferme cette fenêtre sans créer de nouvelle partie</source>
        <translation>Closes this window without creating a new game</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Guest</translation>
    </message>
    <message>
        <source> Serveur </source>
        <translation> Host </translation>
    </message>
    <message>
        <source>Connecter</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Demande de connexion au serveur</source>
        <translation>Asks the host for a connection</translation>
    </message>
    <message>
        <source>Déconnecter</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>Ferme la connexion avec le serveur</source>
        <translation>Closes the connection with the host</translation>
    </message>
    <message>
        <source>%1 revient : la partie reprend.</source>
        <translation>%1 is back: the game resumes.</translation>
    </message>
    <message>
        <source>Demande de connexion de %1</source>
        <translation>Connection request from %1</translation>
    </message>
    <message>
        <source>%1 refusé : un client est déjà là.</source>
        <translation>%1 refused: a guest is already there.</translation>
    </message>
    <message>
        <source>%1 ne s&apos;est pas présenté à temps : connexion fermée.</source>
        <translation>%1 did not introduce itself in time: connection closed.</translation>
    </message>
    <message>
        <source>%1 refusé : %2</source>
        <translation>%1 refused: %2</translation>
    </message>
    <message>
        <source>Le client a retiré sa demande.</source>
        <translation>The guest withdrew its request.</translation>
    </message>
    <message>
        <source>En attente de connexion...</source>
        <translation>Waiting for a connection...</translation>
    </message>
    <message>
        <source>Client rejeté.</source>
        <translation>Guest rejected.</translation>
    </message>
    <message>
        <source>Le port %1 n&apos;est pas libre : ce programme ne peut pas être serveur.</source>
        <translation>Port %1 is not free: this program cannot be the host.</translation>
    </message>
    <message>
        <source>Connecté : en attente de la réponse du serveur...</source>
        <translation>Connected: waiting for the host&apos;s answer...</translation>
    </message>
    <message>
        <source>Connexion acceptée : la partie reprend.</source>
        <translation>Connection accepted: the game resumes.</translation>
    </message>
    <message>
        <source>Connexion acceptée : OK lance le jeu réseau.</source>
        <translation>Connection accepted: OK starts the network game.</translation>
    </message>
    <message>
        <source>Client accepté : OK lance le jeu réseau.</source>
        <translation>Guest accepted: OK starts the network game.</translation>
    </message>
    <message>
        <source>Adresse incorrecte : un nom ou une adresse, suivi si besoin de « :port ».</source>
        <translation>Incorrect address: a name or an address, followed if needed by “:port”.</translation>
    </message>
    <message>
        <source>Connexion à %1 (port %2)...</source>
        <translation>Connecting to %1 (port %2)...</translation>
    </message>
    <message>
        <source>Déconnecté.</source>
        <translation>Disconnected.</translation>
    </message>
    <message>
        <source>L&apos;adresse du serveur n&apos;a pas été gardée : « Connecter » la demande.</source>
        <translation>The host&apos;s address was not kept: “Connect” asks for it.</translation>
    </message>
    <message>
        <source> État </source>
        <translation> Status </translation>
    </message>
</context>
<context>
    <name>TSession</name>
    <message>
        <source>La connexion avec l&apos;autre ordinateur est perdue.</source>
        <translation>The connection with the other computer is lost.</translation>
    </message>
    <message>
        <source>Connexion impossible : %1</source>
        <translation>Cannot connect: %1</translation>
    </message>
</context>
<context>
    <name>TSplashScreen</name>
    <message>
        <source>Bienvenue dans `Kel Tarvolen´</source>
        <translation>Welcome to `Kel Tarvolen´</translation>
    </message>
    <message>
        <source>Impossible de lire l&apos;image « res/splashscreen.bmp ».</source>
        <translation>Cannot read the picture “res/splashscreen.bmp”.</translation>
    </message>
</context>
<context>
    <name>TStatWindow</name>
    <message>
        <source>Maréchaux [1]</source>
        <translation>Marshals [1]</translation>
    </message>
    <message>
        <source>Généraux [2]</source>
        <translation>Generals [2]</translation>
    </message>
    <message>
        <source>Colonels [3]</source>
        <translation>Colonels [3]</translation>
    </message>
    <message>
        <source>Commandants [4]</source>
        <translation>Majors [4]</translation>
    </message>
    <message>
        <source>Capitaines [5]</source>
        <translation>Captains [5]</translation>
    </message>
    <message>
        <source>Lieutenants [6]</source>
        <translation>Lieutenants [6]</translation>
    </message>
    <message>
        <source>Sergents [7]</source>
        <translation>Sergeants [7]</translation>
    </message>
    <message>
        <source>Démineurs [8]</source>
        <translation>Miners [8]</translation>
    </message>
    <message>
        <source>Éclaireurs [9]</source>
        <translation>Scouts [9]</translation>
    </message>
    <message>
        <source>Espions</source>
        <translation>Spies</translation>
    </message>
    <message>
        <source>Bombes</source>
        <translation>Bombs</translation>
    </message>
    <message>
        <source>Drapeaux</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Statistiques de la partie en cours</source>
        <translation>Statistics of the game in progress</translation>
    </message>
    <message>
        <source>Pièces</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>Restants</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Rouges</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Bleus</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Éliminés</source>
        <translation>Taken</translation>
    </message>
    <message>
        <source>Nombre de déplacements :</source>
        <translation>Number of moves:</translation>
    </message>
    <message>
        <source>Nombre de victoires rouges :</source>
        <translation>Number of red wins:</translation>
    </message>
    <message>
        <source>Nombre de victoires bleues :</source>
        <translation>Number of blue wins:</translation>
    </message>
    <message>
        <source>Rafraîchir</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Met à jour les informations contenues dans cette fenêtre</source>
        <translation>Updates what this window shows</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ferme cette fenêtre</source>
        <translation>Closes this window</translation>
    </message>
    <message>
        <source>&gt;&gt; Total</source>
        <translation>&gt;&gt; Total</translation>
    </message>
</context>
<context>
    <name>TVainqueurWindow</name>
    <message>
        <source>Partie terminée</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>La partie est terminée - Le vainqueur est</source>
        <translation>The game is over - The winner is</translation>
    </message>
    <message>
        <source>VAINQUEUR</source>
        <translation>WINNER</translation>
    </message>
    <message>
        <source>DRAPEAU</source>
        <translation>FLAG</translation>
    </message>
    <message>
        <source>A été capturé par</source>
        <translation>Captured by</translation>
    </message>
    <message>
        <source>UNITE</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>Statistiques de la partie</source>
        <translation>Game statistics</translation>
    </message>
    <message>
        <source>Affiche les statistiques de la partie</source>
        <translation>Shows the game&apos;s statistics</translation>
    </message>
    <message>
        <source>Meilleurs scores</source>
        <translation>High scores</translation>
    </message>
    <message>
        <source>Rajouter son nom au tableau des meilleurs scores</source>
        <translation>Add your name to the high-score table</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ferme cette fenêtre</source>
        <translation>Closes this window</translation>
    </message>
    <message>
        <source>Joueur rouge</source>
        <translation>Red player</translation>
    </message>
    <message>
        <source>Joueur bleu</source>
        <translation>Blue player</translation>
    </message>
    <message>
        <source>Le joueur bleu ne peut plus déplacer aucune pièce.</source>
        <translation>The blue player can no longer move any piece.</translation>
    </message>
    <message>
        <source>Le joueur rouge ne peut plus déplacer aucune pièce.</source>
        <translation>The red player can no longer move any piece.</translation>
    </message>
</context>
</TS>
