// Google's sign-in for the import pop-over, as an installed application signs in today: Google's
// page opens in the web browser, which comes back to the pop-over's own listener on this machine;
// the sign-in object (googleSignIn, an XAGoogleOAuth) checks that the answer carries this
// sign-in's state and trades the code for tokens with its PKCE verifier. Imported per pop-over; it
// finds googleSignIn, google_oauth (whose accessToken takes each access token: the pop-over itself
// when its host gives it that id) and settingsManager (the host's keeper of the refresh token)
// through the pop-over's context. No token or code goes to the log.

// The address of Google's page for a new sign-in; empty when the sign-in cannot start.
function authorizationLink() {
    return googleSignIn.beginAuthorization()
}

// An address the browser came back with: only this sign-in's answer goes on to the exchange.
function urlChanged(url) {
    console.debug("urlChanged!!!")
    var code = googleSignIn.codeFromRedirect("" + url)
    if (code !== "")
        requestPermanentToken(code)
}

function requestPermanentToken(code) {
    googleSignIn.exchangeCode(code)
}

function refreshAccessToken(refresh_token) {
    console.debug("called refreshAccessToken")
    googleSignIn.refresh(refresh_token)
}

// A token reply: the access token first, then the refresh token that came with it, if one did.
function tokensReceived(accessToken, refreshToken) {
    google_oauth.accessToken = accessToken
    if (refreshToken !== "")
        settingsManager.refreshToken = refreshToken
}
